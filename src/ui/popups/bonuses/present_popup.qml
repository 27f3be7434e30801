import QtQuick
import Tarvelon.View
import Tarvelon.Ui

PresentPopup {
    getButton: choice.decline
    get2xButton: choice.watch
    get2xNoAdsButton: choice.free
    value: prize.label

    Panel {
        titleKey: "present_title"
        crest: "present"

        Illustration { source: "art/bonuses/present.svg" }
        BodyText { width: parent.width; key: "present_desc" }
        Prize { id: prize }
        DoublingChoice { id: choice }
    }
    NoAdsPassBanner {}
}
