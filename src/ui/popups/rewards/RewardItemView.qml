import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// One reward in a square: its icon, and its amount over the icon's foot.
RewardItemViewBase {
    id: view

    property real size: 150

    width: size
    height: size
    icon: picture
    value: amount

    Icon {
        id: picture

        anchors.centerIn: parent
        anchors.verticalCenterOffset: amount.text === "" ? 0 : -view.size * 0.08
        size: view.size * 0.8
    }
    OutlinedText {
        id: amount

        anchors.bottom: parent.bottom
        width: view.size
        size: Math.max(Theme.smallSize, view.size * 0.23)
    }
}
