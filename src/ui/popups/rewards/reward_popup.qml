import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

RewardPopup {
    animator: clips
    rewardViews: [first, second, third]
    chestBody: body
    chestTop: top

    Overlay {
        openSound: ""

        // With no parchment behind them, the rewards need a darker ground than the dimmer's.
        Plate {
            anchors.centerIn: parent
            width: 1900
            height: width
            radial: true
            topColor: Theme.night.shade
            color: Qt.alpha(Theme.night.shade, 0)
        }
        Item {
            anchors.centerIn: parent

            Item { y: row.y; Rays { size: 1080 } }
            Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -580; key: "reward"; crest: "star" }
            Item {
                id: box

                y: 270
                visible: false

                Item { id: hinge; Icon { id: top; anchors.centerIn: parent; size: 440 } }
                Icon { id: body; anchors.centerIn: parent; size: 440 }
            }
            Item {
                id: row

                scale: 0

                Row {
                    anchors.centerIn: parent
                    spacing: 20

                    RewardItemView { id: first; size: 300 }
                    RewardItemView { id: second; size: 300 }
                    RewardItemView { id: third; size: 300 }
                }
            }
            PushButton {
                objectName: "close"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 530
                width: 440
                hue: Theme.gold
                key: "continue"

                ClosesPopup {}
            }
        }
    }
    Animator {
        id: clips

        autoPlay: false

        RewardReveal { name: "reward"; rewards: row; chest: box; lid: hinge; zoom: 1.6 }
        RewardReveal { name: "reward_2x"; rewards: row; chest: box; lid: hinge; zoom: 1.25 }
        RewardReveal { name: "reward_3x"; rewards: row; chest: box; lid: hinge }
        RewardReveal { name: "reward_chest"; rewards: row; chest: box; lid: hinge; fromChest: true; zoom: 1.1 }
        RewardReveal { name: "reward_chest_2x"; rewards: row; chest: box; lid: hinge; fromChest: true }
        RewardReveal { name: "reward_chest_3x"; rewards: row; chest: box; lid: hinge; fromChest: true; zoom: 0.95 }
    }
}
