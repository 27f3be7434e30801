import QtQuick
import Tarvelon.View
import Tarvelon.Ui

UnlockedUpgradeUIController {
    id: row
    upgradeName: head.name
    upgradeIcon: head.image
    upgradeButton: buy
    unlockPrice: buy.label
    levelsToBuyLbl: buy.caption
    upgradeLevel: level.label
    progressFill: progress
    progressText: progress.label
    progressComplitedLbl: seal
    incomeBlockRoot: income
    bonusPassPercent: passive.label
    bonusTapPercent: held.label
    blockedRoot: blocked
    blockedUpgradesTextRoot: needs
    blockedChapterButton: toChapters
    eventRewardRoot: badge
    upgradingRoot: waiting
    upgradingProgressFill: wait
    upgradingTimeLeft: wait.label
    targetUpgradeLevel: awaited
    speedUpUpgradingButton: speedUp
    skipButtonValue: speedUp.label
    width: head.width
    height: head.height

    UpgradeRowHead { id: head; place: row.place; golden: row.isComplete; name.width: badge.visible ? 290 : 410 }
    Tag { id: level; x: 100 - width / 2; y: 154; maxWidth: 156 }
    Bar { id: progress; x: 204; y: 80; hue: row.isComplete ? Theme.gold : Theme.green }
    Row {
        id: income
        x: 204
        y: 140
        spacing: 10

        Chip { id: passive; width: 198; maxWidth: 198; icon: "hourglass" }
        Chip { id: held; width: 198; maxWidth: 198; icon: "tap"; hue: Theme.rose }
    }
    EventScoreBadge {
        id: badge
        eventItemIcon: score.image
        eventRewardValue: score.label
        flyingItem: Icon { size: 56; z: 1 }
        x: 610
        y: 46

        Amount { id: score; anchors.right: parent.left; y: -height / 2; size: 34; maxWidth: 116; transformOrigin: Item.Right }
    }

    PriceButton { id: buy; x: 636; y: 32; captionKey: "" }
    Seal { id: seal; x: 630; y: 18; width: 248; height: 170; key: "max_level" }
    PriceButton { id: toChapters; x: 636; y: 32; hue: Theme.violet; captionKey: "upgrade_next_chapter"; icon: "chapters" }
    Item {
        id: blocked

        UpgradeRequirements { id: needs; y: 128 }
        Plate {
            x: 636
            y: 32
            width: 236
            height: 138
            radius: Theme.radius
            color: Theme.grey.light
            outline: 3
            outlineColor: Theme.grey.base

            Icon { anchors.centerIn: parent; name: "lock"; size: 110 }
        }
    }
    Item {
        id: waiting

        Bar { id: wait; x: 204; y: 80; hue: Theme.blue }
        Row {
            x: 204
            y: 138
            spacing: 10

            Icon { name: "hourglass"; size: 48 }
            Label { height: 48; size: 28; color: Theme.blue.shade; key: "upgrade_rising_to" }
            Label { id: awaited; height: 48; size: 28; color: Theme.blue.shade }
        }
        SpeedUpButton { id: speedUp; x: 636; y: 32 }
    }
}
