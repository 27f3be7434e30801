import QtQuick
import Tarvelon.Ui

StartNewEventPopup {
    Panel { title.text: "StartNewEventPopup" }
}
