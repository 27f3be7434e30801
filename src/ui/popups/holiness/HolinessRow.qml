import QtQuick
import Tarvelon.View
import Tarvelon.Ui

HolinessLevelUIItem {
    width: 828
    height: 226
    icon: tile.image
    flag: tile
    gatharedMark: tick
    gatherRewardButton: claim
    rewardItemView: prize
    levelCounter: tag.label
    levelName: title
    quote: saying
    rewardAnimator: clips

    RowPlate { anchors.fill: parent; locked: tile.grey; golden: claim.interactable }
    IconTile { id: tile; x: 18; y: 18; size: 180; hue: Theme.blue; image.size: 176; image.anchors.verticalCenterOffset: -8 }
    Tag { id: tag; anchors.horizontalCenter: tile.horizontalCenter; y: 176; maxWidth: 190 }
    HeadingText {
        id: title

        x: 220
        y: saying.visible ? 24 : 80
        width: 396
        height: 64
        align: Qt.AlignLeft
        color: tile.grey ? Theme.fadedInk : Theme.ink
    }
    BodyText {
        id: saying

        x: 220
        y: 88
        width: 396
        height: 116
        size: 28
        lineHeight: 1.25
        align: Qt.AlignLeft
        verticalAlign: Qt.AlignTop
    }
    Button {
        id: claim

        x: 630
        y: 12
        width: 184
        height: 202

        Item {
            id: bob

            x: claim.width / 2
            y: claim.interactable ? 62 : claim.height / 2
            opacity: tick.visible ? 0.45 : 1

            RewardItemView { id: prize; anchors.centerIn: parent; size: 132 }
        }
        Item {
            y: 136
            width: parent.width
            height: 66
            visible: claim.interactable

            ButtonPlate { hue: Theme.green; down: claim.down }
            OutlinedText {
                y: claim.down ? Theme.pressDepth : 0
                width: parent.width - 20
                x: 10
                height: 56
                key: "claim"
                outlineColor: Theme.green.edge
            }
        }
        ClickSound {}
    }
    Icon { id: tick; x: 724; y: 16; name: "check"; size: 88 }
    Animator {
        id: clips

        Clip { name: "still"; when: "!Active"; PropertyAction { target: bob; property: "rotation"; value: 0 } }
        Clip {
            name: "waiting"
            when: "Active"
            loop: true

            SequentialAnimation {
                NumberAnimation { target: bob; property: "rotation"; to: -8; duration: 110 }
                NumberAnimation { target: bob; property: "rotation"; to: 8; duration: 180 }
                NumberAnimation { target: bob; property: "rotation"; to: 0; duration: 260; easing.type: Easing.OutBack }
                PauseAnimation { duration: 900 }
            }
        }
    }
}
