import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CardsSetRewardPopup {
    closeOnClickingBack: prompt.visible
    firstReward: gold
    setIcon: emblem
    setName: title
    readyToCloseHolder: prompt

    Overlay {
        openSound: ""
        dimColor: Theme.deepDimmer

        Item {
            anchors.centerIn: parent

            Item { y: -170; Rays { size: 1200 } Icon { id: emblem; anchors.centerIn: parent; size: 520 } }
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -660
                key: "cards_set_complete"
                crest: "cards"
            }
            TitleText { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 900 }
            RewardItemView { id: gold; anchors.horizontalCenter: parent.horizontalCenter; y: 250; size: 300 }
            TapPrompt { id: prompt; y: 660 }
        }
    }
}
