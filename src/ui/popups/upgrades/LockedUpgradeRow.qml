import QtQuick
import Tarvelon.View
import Tarvelon.Ui

LockedUpgradeUIController {
    id: row
    upgradeName: head.name
    upgradeIcon: head.image
    upgradeButton: buy
    unlockPrice: buy.label
    blockedUpgradesTextRoot: needs
    width: head.width
    height: head.height

    UpgradeRowHead { id: head; place: row.place; locked: !buy.interactable }
    BodyText {
        x: 204
        y: 84
        width: 410
        height: 96
        size: 28
        align: Qt.AlignLeft
        color: Theme.fadedInk
        key: "upgrade_not_owned"
        visible: !needs.visible
    }
    UpgradeRequirements { id: needs; y: 98; visible: false }
    PriceButton { id: buy; x: 636; y: 32 }
}
