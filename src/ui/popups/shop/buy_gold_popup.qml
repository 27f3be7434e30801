import QtQuick
import Tarvelon.View
import Tarvelon.Ui

BuyGoldPopup {
    contentScrollSnap: packs
    pageTemplate: SpecialPackPage {}
    togglesRoot: dots
    toggleTemplate: Toggle {
        id: dot
        objectName: "toggles"

        width: 96
        height: 96
        group: pageGroup

        Plate {
            anchors.centerIn: parent
            width: 40
            height: 40
            scale: dot.down ? 0.8 : 1
            color: dot.isOn ? Theme.gold.base : Theme.cream.shade
            outline: 4
        }
        ClickSound {}
    }
    prevChapterButton: previous
    nextChapterButton: next

    offer1BuyBtn: gold1.button
    offer2BuyBtn: gold2.button
    offer3BuyBtn: gold3.button
    offer4BuyBtn: gold4.button
    offerCosts: [gold1.button.label, gold2.button.label, gold3.button.label, gold4.button.label]
    offerValues: [gold1.value, gold2.value, gold3.value, gold4.value]

    noAdsBlockRoot: pass
    noAdsBuyButton: prices.buyButton
    noAdsPrice: prices.buyButton.label
    noAdsOnSaleRoot: prices.saleRoot
    noAdsBuyOnSaleButton: prices.saleButton
    noAdsPriceOnSale: prices.saleButton.label
    noAdsPriceOnSaleOld: prices.oldPrice
    noAdsDiscountTimer: prices.saleTimer
    noAdsRewards: passRewards

    chestsRoot: cardPacks
    chestTemplate: CardPackTile { objectName: "chests" }
    chestClaimButton: claim
    chestAvailableRoot: claim
    chestUnavailableRoot: waiting
    chestUnavailableTimer: countdown

    ToggleGroup { id: pageGroup }
    Panel {
        id: panel

        titleKey: "gold_shop_title"
        crest: "coin"
        tall: true

        ScrollView {
            width: parent.width
            height: panel.roomLeft(this)
            padding: 10

            Column {
                width: parent.width
                spacing: 20

                RowPlate {
                    golden: claim.visible

                    Icon { x: 18; y: 14; size: 178; name: "chest" }
                    HeadingText { x: 212; y: 28; width: 400; height: 56; align: Qt.AlignLeft; key: "free_chest" }
                    BodyText {
                        x: 212
                        y: 88
                        width: 400
                        height: 92
                        size: Theme.labelSize
                        align: Qt.AlignLeft
                        key: "free_chest_desc"
                    }
                    PushButton { id: claim; x: 634; y: 40; width: 236; key: "open"; CountBubble {} }
                    Item {
                        id: waiting

                        anchors.fill: claim

                        Countdown { id: countdown; anchors.centerIn: parent; icon: "clock"; size: 30 }
                    }
                }
                Column {
                    Carousel { id: packs; width: 892; height: 480; spacing: 24 }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter

                        IconButton { id: previous; icon: "arrow_left" }
                        Row { id: dots }
                        IconButton { id: next; icon: "arrow_right" }
                    }
                }
                Grid {
                    columns: 2
                    spacing: 20

                    GoldOfferTile { id: gold1; source: "art/shop/gold_1.svg" }
                    GoldOfferTile { id: gold2; source: "art/shop/gold_2.svg" }
                    GoldOfferTile { id: gold3; source: "art/shop/gold_3.svg" }
                    GoldOfferTile { id: gold4; source: "art/shop/gold_4.svg"; golden: true }
                }
                ShelfHeading { key: "shop_card_packs" }
                Flow { id: cardPacks; width: parent.width; spacing: 20 }
                Column {
                    id: pass

                    width: parent.width
                    spacing: 20

                    ShelfHeading { key: "pass_title" }
                    RowPlate {
                        height: 600

                        Icon { x: 24; y: 34; size: 170; name: "no_ads" }
                        PassBenefits { x: 210; y: 30; width: 660 }
                        RewardStrip { id: passRewards; x: 30; y: 230; width: parent.width - 60 }
                        PassPrices { id: prices; y: 450; width: parent.width }
                    }
                }
                BodyText { width: parent.width; size: Theme.smallSize; color: Theme.fadedInk; key: "shop_no_payment" }
            }
        }
    }
}
