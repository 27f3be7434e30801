import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A disc of the side columns. It pops in when it appears, and has room under it for a countdown.
DiscButton {
    id: button

    property alias timer: countdown
    // Marks what an advertisement pays for.
    property alias advertised: mark.visible
    property alias badge: badge.text
    // From 0, just moved, to 1, at rest where it is.
    property real rest: 1
    // Off while its column puts it where it appears.
    property bool glides: true

    size: 124
    enabled: rest >= 1
    onXChanged: settling.restart()
    onYChanged: settling.restart()

    Behavior on x { enabled: button.glides; NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    Behavior on y { enabled: button.glides; NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    image.size: badge.visible ? 80 : 100
    image.anchors.verticalCenterOffset: badge.visible ? -14 : 0

    Animator {
        Clip {
            name: "Appear"
            NumberAnimation { target: button; property: "scale"; from: 0.2; to: 1; duration: 380; easing.type: Easing.OutBack }
        }
    }
    NumberAnimation { id: settling; target: button; property: "rest"; from: 0; to: 1; duration: 450 }
    OutlinedText { id: badge; x: 26; y: 70; size: 38; visible: text !== "" }
    Icon { id: mark; x: 68; y: 70; size: 56; name: "ad"; visible: false }
    Countdown { id: countdown; anchors.horizontalCenter: parent.horizontalCenter; y: 108; size: 23 }
}
