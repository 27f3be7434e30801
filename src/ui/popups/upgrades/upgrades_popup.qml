import QtQuick
import Tarvelon.View
import Tarvelon.Ui

UpgradesPopup {
    scroll: list
    contentRoot: rows
    lockedUpgradePopup: LockedUpgradeRow {}
    unlockedUpgradePopup: UnlockedUpgradeRow {}
    tabButtons: [chapterTab, worldTab, heroTab]
    tabIcons: [chapterTab.image, worldTab.image, heroTab.image]
    tabBubblesRoots: [chapterCount, worldCount, heroCount]
    tabBubblesTexts: [chapterCount.label, worldCount.label, heroCount.label]
    singleBuyModeBtn: toSingle
    maxBuyModeBtn: toMax

    Panel {
        id: panel
        titleKey: "upgrades_title"
        tall: true
        spacing: 30

        Item {
            width: parent.width
            height: 118

            Row {
                spacing: 16

                TabButton { id: chapterTab; CountBubble { id: chapterCount } }
                TabButton { id: worldTab; CountBubble { id: worldCount } }
                TabButton { id: heroTab; CountBubble { id: heroCount } }
            }
            BuyModeSwitch { id: toMax }
            BuyModeSwitch { id: toSingle; isMax: true }
        }
        ScrollView {
            id: list
            width: parent.width
            height: panel.roomLeft(this) + 20

            Column { id: rows; spacing: 20; bottomPadding: 12 }
        }
    }
    TopCounters {}
}
