import QtQuick
import Tarvelon.View
import Tarvelon.Ui

EventRewardGoalUIItemView {
    id: row

    property alias scoreIcon: token.source

    width: 892
    height: 180
    collectButton: claim
    scoreGoal: target
    tapToCollect: claim
    completed: done
    progressFill: bar
    rewards: [first, second, third]

    RowPlate { anchors.fill: parent; golden: claim.visible; locked: done.visible }
    Row {
        id: prizes

        x: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        opacity: done.visible ? 0.5 : 1

        RewardItemView { id: first; size: 140 }
        RewardItemView { id: second; size: 140 }
        RewardItemView { id: third; size: 140 }
    }
    Bar {
        id: bar
        x: prizes.x + prizes.width + 24
        anchors.verticalCenter: parent.verticalCenter
        width: claim.x - 24 - x
        height: 50
        hue: done.visible ? Theme.grey : Theme.green
    }
    Inset {
        anchors.fill: claim
        visible: !claim.visible && !done.visible

        Icon { id: token; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 88 }
        OutlinedText { id: target; x: 98; width: 126; height: parent.height; size: Theme.priceSize }
    }
    PushButton { id: claim; x: 632; anchors.verticalCenter: parent.verticalCenter; width: 236; key: "claim" }
    Icon { id: done; anchors.centerIn: claim; size: 120; name: "check" }
}
