import QtQuick
import Tarvelon.View
import Tarvelon.Ui

WatchADForGoldPopup {
    refuseButton: choice.decline
    watchAdButton: choice.watch
    getNoAdsButton: choice.free
    value: prize.label

    Panel {
        titleKey: "gold_offer_title"
        crest: "coin"

        Illustration { source: "art/bonuses/gold.svg" }
        BodyText { width: parent.width; key: "gold_offer_desc" }
        Prize { id: prize; icon: "coin" }
        AdChoice { id: choice }
    }
    NoAdsPassBanner {}
}
