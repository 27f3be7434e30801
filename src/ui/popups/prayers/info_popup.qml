import QtQuick
import Tarvelon.Ui

InfoPopup {
    Panel { title.text: "InfoPopup" }
}
