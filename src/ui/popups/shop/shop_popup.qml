import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ShopPopup {
    id: popup

    list: scroll
    upgradesRoot: upgrades
    boostersRoot: boosters
    upgradeTemplate: ShopUpgradeRow {}
    boosterTemplate: ShopBoosterRow {}
    upgradesTabButton: upgradesTab
    boostersTabButton: boostersTab
    buySwitcherRoot: switcher
    buySwitcherToggle: switcher

    Panel {
        id: panel

        titleKey: "shop_title"
        crest: "shop"
        tall: true

        Item {
            width: parent.width
            height: 124

            TabButton { id: upgradesTab; icon: "upgrades" }
            TabButton { id: boostersTab; x: 172; icon: "booster_energy" }
            HeadingText {
                x: 350
                width: 532
                height: 110
                align: Qt.AlignRight
                color: Theme.violet.shade
                key: "shop_permanent_hint"
                visible: !switcher.visible
            }
            Button {
                id: switcher

                x: 512
                y: 8
                width: 380
                height: 100

                Plate { anchors.fill: parent; topColor: Theme.night.shade; color: Theme.night.light; outline: 5 }
                Plate {
                    x: popup.singleBoosterBuyMode ? 10 : 140
                    y: 10
                    width: popup.singleBoosterBuyMode ? 130 : 230
                    height: 80
                    scale: switcher.down ? 0.94 : 1
                    topColor: Theme.gold.light
                    color: Theme.gold.base
                    gloss: true
                    outline: 4

                    Behavior on x { NumberAnimation { duration: 120 } }
                    Behavior on width { NumberAnimation { duration: 120 } }
                }
                OutlinedText { x: 10; width: 130; height: 100; size: 38; text: "x1" }
                OutlinedText { x: 140; width: 230; height: 100; size: 38; text: "x5  −25%" }
                ClickSound {}
            }
        }
        ScrollView {
            id: scroll

            width: parent.width
            height: panel.roomLeft(this)
            padding: 10

            Column {
                Column { id: upgrades; spacing: 20 }
                Column { id: boosters; spacing: 20 }
            }
        }
    }
}
