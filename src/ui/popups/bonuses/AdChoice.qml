import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The three buttons of a RewardedAdPopup, which shows either the first two or the last.
Item {
    property alias decline: plain
    property alias watch: advertised
    property alias free: gratis

    width: parent.width
    height: 138

    PushButton { id: plain; height: parent.height; hue: Theme.red; key: "no_thanks" }
    AdButton { id: advertised; anchors.right: parent.right; width: 430; height: parent.height }
    PushButton { id: gratis; anchors.centerIn: parent; width: 480; height: parent.height; key: "take"; visible: false }
}
