import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A setting with two buttons, of which the one that shows tells how it stands.
SettingRow {
    property alias turnOn: whileOff
    property alias turnOff: whileOn

    PushButton { id: whileOff; anchors.fill: parent; hue: Theme.red; key: "setting_off" }
    PushButton { id: whileOn; anchors.fill: parent; key: "setting_on" }
}
