import QtQuick
import Tarvelon.Ui

ChaptersPopup {
    Panel { title.text: "ChaptersPopup" }
}
