import QtQuick
import Tarvelon.View
import Tarvelon.Ui

LeaderboardRecordUIView {
    id: row

    property alias scoreIcon: score.image

    width: 892
    height: 150
    icon: face
    name: who
    currentPlace: place
    currentScore: score.label
    medal: award
    rewardItemViews: [first, second, third]
    shieldButton: about

    RowPlate { anchors.fill: parent; golden: row.isPlayer }
    Icon {
        id: award

        x: 4
        y: source === "" ? 22 : 16
        size: 128

        OutlinedText {
            id: place
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            size: Theme.priceSize
        }
    }
    Icon { id: face; x: 132; anchors.verticalCenter: parent.verticalCenter; size: 124 }
    HeadingText { id: who; x: 270; y: 14; width: prize.x - x - 20; height: 56; size: 40; align: Qt.AlignLeft }
    Amount { id: score; x: 266; y: 76; size: 38 }
    Row {
        id: prize

        x: parent.width - 16 - (first.visible ? width : 0)
        anchors.verticalCenter: parent.verticalCenter

        RewardItemView {
            id: first

            size: 108
            scale: about.down ? 0.9 : 1

            Button {
                id: about
                anchors.fill: parent
                Icon { x: -8; y: -12; size: 46; name: "info"; visible: about.interactable }
                ClickSound {}
            }
        }
        RewardItemView { id: second; size: 108 }
        RewardItemView { id: third; size: 108 }
    }
}
