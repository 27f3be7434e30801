import QtQuick
import Tarvelon.Ui

ChaptersAllPopup {
    Panel { title.text: "ChaptersAllPopup" }
}
