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

    // Its lower edge lies just over the heads of those who speak.
    Item {
        id: bubble
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        width: 940

        Plate {
            id: paper
            anchors.bottom: parent.top
            width: parent.width
            radius: 52
            topColor: Theme.cream.light
            color: Theme.cream.base
            outline: 6
            shadow: 10

            BodyText {
                id: words
                anchors { fill: parent; leftMargin: 48; rightMargin: 120; topMargin: 66; bottomMargin: 52 }
                size: 40
                lineHeight: 1.4
                align: Qt.AlignLeft
            }
            Tag {
                id: speaker
                x: leftTail.visible ? 44 : paper.width - width - 44
                y: -height / 2
                maxWidth: 700
                size: 42
                label.face: Label.Heading
                topColor: leftTail.visible ? Theme.teal.base : Theme.violet.base
                color: leftTail.visible ? Theme.teal.shade : Theme.violet.shade
            }
        }
        Sprite { id: leftTail; x: 310; y: -7; width: 90; height: 68; source: "art/kit/tail.svg"; mirrored: true }
        Sprite { id: rightTail; x: 690; y: -7; width: 90; height: 68; source: "art/kit/tail.svg"; mirrored: true }
        Drift {
            x: bubble.width - 104
            y: -92
            dx: 8
            period: 1.2

            DiscButton { id: next; size: 116; hue: Theme.green; icon: "chevron_right" }
        }
    }
}
