import QtQuick
import Tarvelon.View
import Tarvelon.Ui

GoalUIController {
    width: 892
    height: 250
    gatherButton: claim
    disabledButton: pending
    icon: tile.image
    progressFill: bar
    name: title
    description: task
    rewardValue: claim.label
    rewardValueDisabled: pending.label

    RowPlate { anchors.fill: parent; golden: claim.visible }
    IconTile { id: tile; x: 20; anchors.verticalCenter: parent.verticalCenter; hue: Theme.teal }
    HeadingText { id: title; x: 208; y: 16; width: 416; height: 60; align: Qt.AlignLeft }
    BodyText {
        id: task

        x: 208
        y: 76
        width: 416
        height: 96
        size: Theme.labelSize
        lineHeight: 1.2
        align: Qt.AlignLeft
    }
    Bar { id: bar; x: 208; y: 182; width: 412; text: Math.floor(fillAmount * 100) + "%" }
    PriceButton {
        id: claim

        x: 638
        anchors.verticalCenter: parent.verticalCenter
        captionKey: "claim"
        visible: false
    }
    PriceButton { id: pending; anchors.fill: claim; captionKey: "reward"; interactable: false }
}
