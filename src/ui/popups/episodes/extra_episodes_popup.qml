import QtQuick
import Tarvelon.Ui

ExtraEpisodesPopup {
    Panel { title.text: "ExtraEpisodesPopup" }
}
