import QtQuick
import Tarvelon.View

// The festival gate that closes over the screen on the way to and from an event.
Item {
    id: doors

    property alias animator: moves
    property real opening: 1

    anchors.centerIn: parent
    visible: false

    Art { x: 800 * doors.opening; source: "art/scene/door.svg"; mirrored: true }
    Art { x: -800 * doors.opening; source: "art/scene/door.svg" }
    Art { source: "art/scene/door_seal.svg"; scale: Math.max(0, 1 - 4 * doors.opening); rotation: 240 * doors.opening }

    Animator {
        id: moves
        autoPlay: false

        Clip {
            name: "close"
            next: "closed"
            NumberAnimation { target: doors; property: "opening"; from: 1; to: 0; duration: 700; easing.type: Easing.OutCubic }
        }
        Clip { name: "closed"; PropertyAction { target: doors; property: "opening"; value: 0 } }
        Clip {
            name: "open"
            trigger: "Loaded"
            NumberAnimation { target: doors; property: "opening"; to: 1; duration: 1150; easing.type: Easing.InCubic }
        }
    }
}
