import QtQuick
import Tarvelon.View
import Tarvelon.Ui

UpgradesPopup {
    id: popup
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
        titleKey: "upgrades_title"
        bodyWidth: 892
        spacing: 24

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
            width: parent.width + 16
            height: Math.min(popup.longestTab, 5.3) * 226
            padding: 6

            Column { id: rows; x: 8; spacing: 20; bottomPadding: 8 }
        }
    }
}
