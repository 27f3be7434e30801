import QtQuick
import Tarvelon.View
import Tarvelon.Ui

NoAdsPassPopup {
    buyButton: prices.buyButton
    price: prices.buyButton.label
    onSaleRoot: prices.saleRoot
    buyButtonOnSale: prices.saleButton
    priceOnSale: prices.saleButton.label
    priceOnSaleOld: prices.oldPrice
    saleTimer: prices.saleTimer
    rewards: strip

    Panel {
        titleKey: "pass_title"
        crest: "no_ads"

        OfferArt { source: "art/shop/pass.svg" }
        PassBenefits { width: parent.width - 60 }
        Inset {
            width: parent.width
            height: 230

            RewardStrip { id: strip; anchors.centerIn: parent; width: parent.width - 40 }
        }
        PassPrices { id: prices }
    }
}
