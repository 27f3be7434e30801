import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// The ground of every popup: dims the game, and brings its content in and out with a sound. The counters of the main
// screen stay bright above it. In front of another popup the dimmer stays as it is, and only the content comes and goes.
Item {
    id: overlay

    default property alias contents: content.data
    property alias openSound: transition.openSound
    property alias dimmed: dimmer.visible
    property alias dimColor: dimmer.color

    anchors.fill: parent

    Rectangle { id: dimmer; anchors.fill: parent; color: Theme.dimmer; opacity: transition.joined ? 1 : content.opacity }
    Item { id: content; anchors.fill: parent }

    PopupTransition { id: transition; animator: clips; closeTime: 0.12 }
    Animator {
        id: clips

        Clip {
            name: "open"
            ParallelAnimation {
                NumberAnimation { target: content; property: "opacity"; from: 0; to: 1; duration: 140 }
                NumberAnimation {
                    target: content
                    property: "scale"
                    from: 0.86
                    to: 1
                    duration: 260
                    easing.type: Easing.OutBack
                }
            }
        }
        Clip {
            name: "close"
            ParallelAnimation {
                NumberAnimation { target: content; property: "opacity"; to: 0; duration: 120 }
                NumberAnimation { target: content; property: "scale"; to: 0.92; duration: 120 }
            }
        }
    }
}
