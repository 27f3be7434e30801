import QtQuick
import Tarvelon.View
import Tarvelon.Ui

AngelGuardianPopup {
    getButton: choice.decline
    get2xButton: choice.watch
    get2xNoAdsButton: choice.free
    valueText: prize.label

    Panel {
        titleKey: "AngelPrayers_info_name"
        crest: "guardian"

        Illustration { source: "art/bonuses/guardian.svg" }
        BodyText { width: parent.width; key: "angel_guardian_desc" }
        Prize { id: prize }
        DoublingChoice { id: choice }
    }
    NoAdsPassBanner {}
}
