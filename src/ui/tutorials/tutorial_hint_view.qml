import QtQuick
import Tarvelon.View
import Tarvelon.Ui

TutorialHintView {
    id: view

    anchors.fill: parent
    root: point
    tapRound: ring
    hintText: bubble.label
    animator: Animator {
        Clip {
            name: "TutorialHintIdleAnimationShortTap"
            loop: true
            Press { hold: 120 }
        }
        Clip {
            name: "TutorialHintIdleAnimation"
            loop: true
            Press { hold: 1500 }
        }
        Clip { name: "TutorialHintIdleStayAnimation"; NumberAnimation { target: view; property: "lift"; to: 0; duration: 120 } }
    }

    // From 0, with the finger down, to 1.
    property real lift: 1

    component Press: SequentialAnimation {
        id: press

        property int hold

        NumberAnimation { target: view; property: "lift"; from: 1; to: 0; duration: 280; easing.type: Easing.InQuad }
        PauseAnimation { duration: press.hold }
        NumberAnimation { target: view; property: "lift"; to: 1; duration: 420; easing.type: Easing.OutQuad }
    }

    Item {
        id: point
        objectName: "fingertip"

        // Near the bottom the hand comes from above, so that it stays on the screen.
        readonly property bool low: y > view.height - 300

        Item {
            id: ring
            scale: 1 + view.lift * 0.4
            opacity: 1 - view.lift
            Art { source: "art/hud/tap_ring.svg" }
        }
        Item {
            transform: Scale { xScale: view.direction === TutorialHintView.Right ? -1 : 1; yScale: point.low ? -1 : 1 }
            Art { x: view.lift * 26; y: view.lift * 50; source: "art/hud/hand.svg" }
        }
        SpeechBubble {
            id: bubble
            x: Math.max(20, Math.min(view.width - width - 20, point.x - width / 2)) - point.x
            y: -height - 120
            width: 520
            tailX: -x - 12
            opacity: label.visible ? 1 : 0
        }
    }
}
