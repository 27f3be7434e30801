import QtQuick
import Tarvelon.View
import Tarvelon.Ui

MemesPackOfferPopup {
    rewards: panel.rewards
    buyButton: panel.buyButton
    price: panel.buyButton.label
    priceOld: panel.priceOld
    timeLeft: panel.timeLeft
    memeArt: panel.art
    memeCaption: panel.caption

    OfferPanel { id: panel; titleKey: "offer_meme_pack" }
}
