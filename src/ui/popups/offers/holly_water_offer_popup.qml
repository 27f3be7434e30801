import QtQuick
import Tarvelon.View
import Tarvelon.Ui

HollyWaterOfferPopup {
    rewards: panel.rewards
    buyButton: panel.buyButton
    price: panel.buyButton.label
    priceOld: panel.priceOld
    timeLeft: panel.timeLeft

    OfferPanel {
        id: panel

        titleKey: "offer_holy_water_pack"
        art.source: "art/shop/holy_water.svg"
        caption.key: "offer_holy_water_pack_desc"
    }
}
