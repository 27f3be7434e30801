import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

PrototypeBarBase {
    anchors.fill: parent
    upgrades_button: upgrades
    watch_ad: watch

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
        spacing: 40

        LanternButton { id: upgrades; label.text: "Upgrades" }
        LanternButton { id: watch; label.text: "Watch ad" }
    }
}
