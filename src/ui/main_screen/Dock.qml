import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The bar along the bottom.
Item {
    id: dock

    required property GoalReachedNotificationUIController toast
    property alias chaptersButton: chapters
    property alias collectablesButton: collectables
    property alias collectablesBubble: collectablesBubble
    property alias homeButton: home
    property alias shopButton: shop
    property alias shopBubble: shopBubble

    height: 250

    Art { x: dock.width / 2 - 540; y: 52; source: "art/hud/dock.svg" }
    PointerArea { y: 90; width: parent.width; height: 160 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
        spacing: 18

        DockButton { id: goals; icon: "goals"; key: "hud_goals"; CountBubble { id: goalsBubble; visible: false } }
        DockButton { id: chapters; icon: "chapters"; key: "hud_chapters" }
        DockButton {
            id: upgrades
            y: -56
            width: 260
            height: 226
            hue: Theme.gold
            icon: "upgrades"
            key: "hud_upgrades"

            CountBubble { id: upgradesBubble; visible: false }
        }
        DockButton { id: collectables; icon: "collectables"; key: "hud_collectables"; CountBubble { id: collectablesBubble } }
        DockButton { id: home; icon: "home"; key: "hud_home" }
        DockButton { id: shop; icon: "shop"; key: "hud_shop"; CountBubble { id: shopBubble; x: 126 } }
    }

    UpgradesSection {
        upgradesBtn: upgrades
        availableUpgradesBubbleRoot: upgradesBubble
        availableUpgradesBubbleText: upgradesBubble.label
    }
    GoalsSection {
        goalsBtn: goals
        goalReachedNotification: dock.toast
        availableGoalsBubbleRoot: goalsBubble
        availableGoalsBubbleText: goalsBubble.label
        availableGoalsAnimator: Beckon { target: goalsBubble }
    }
}
