import QtQuick
import Tarvelon.Ui

SettingsPopup {
    Panel { title.text: "SettingsPopup" }
}
