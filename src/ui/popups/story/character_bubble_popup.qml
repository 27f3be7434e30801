import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CharacterBubblePopup {
    characterName: speaker.label
    bubbleText: words
    nextButton: next
    leftBubbleStart: leftTail
    rightBubbleStart: rightTail
    body: paper
    minBodyHeight: 184
    maxBodyHeight: 464
    bodyHeightPerLine: 56
    animator: Animator {
        Clip {
            name: "speak"
            ParallelAnimation {
                NumberAnimation { target: bubble; property: "opacity"; from: 0; to: 1; duration: 120 }
                NumberAnimation { target: bubble; property: "scale"; from: 0.9; to: 1; duration: 240; easing.type: Easing.OutBack }
            }
        }
    }

    component Tail: Sprite { y: -82; width: 76; height: 58; source: "art/kit/pointer.svg" }

    // It lies at the feet of those who speak, so that what they speak of stays in view.
    Item {
        id: bubble

        readonly property Item tail: leftTail.visible ? leftTail : rightTail
        readonly property var hue: leftTail.visible ? Theme.teal : Theme.violet
        // On the tallest screens the camera cannot look as far down, and the feet are lower.
        readonly property real belowFeet: parent.height / 2 + 610 + Math.max(0, parent.height / 2 - 1155)

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(belowFeet, parent.height - paper.height - 36)
        width: 1000

        Plate {
            id: paper
            width: parent.width
            radius: 52
            topColor: Theme.cream.light
            color: Theme.cream.base
            outline: 6
            shadow: 10

            BodyText {
                id: words
                anchors { fill: parent; leftMargin: 48; rightMargin: 152; topMargin: 66; bottomMargin: 52 }
                size: 40
                lineHeight: 1.4
                align: Qt.AlignLeft
            }
        }
        Tail { id: leftTail; x: 462; tint: Theme.teal.base }
        Tail { id: rightTail; x: 780; tint: Theme.violet.base }
        Tag {
            id: speaker
            x: Math.max(30, Math.min(bubble.tail.x + (bubble.tail.width - width) / 2, bubble.width - width - 30))
            y: -height / 2
            maxWidth: 700
            size: 42
            label.face: Label.Heading
            topColor: bubble.hue.base
            color: bubble.hue.shade
        }
        Drift {
            x: bubble.width - 140
            y: paper.height - 136
            dx: 8
            period: 1.2

            DiscButton { id: next; size: 116; hue: Theme.green; icon: "chevron_right" }
        }
    }
}
