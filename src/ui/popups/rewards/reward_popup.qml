import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

RewardPopup {
    animator: clips
    rewardViews: [first, second, third]
    chestBody: body
    chestTop: top
    rewardsRow: row

    Overlay {
        openSound: ""

        // With no parchment behind them, the rewards need the game dimmed twice over.
        Rectangle { anchors.centerIn: parent; width: parent.width * 1.2; height: parent.height * 1.2; color: Theme.dimmer }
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
