import QtQuick
import Tarvelon.Ui

PresentPopup {
    Panel { title.text: "PresentPopup" }
}
