import QtQuick
import Tarvelon.Framework
import Tarvelon.Ui
import Tarvelon.Startup

AcceptPrivacyAndTermsController {
    anchors.fill: parent
    visible: false
    background: backdrop
    window: parchment
    message: words
    accept_button: accept

    Veil { id: backdrop }
    Parchment {
        id: parchment
        anchors.verticalCenterOffset: 330
        titleKey: "gdpr_popup_title"

        Icon { name: "lantern"; size: 170 }
        BodyText { id: words; width: parchment.bodyWidth; lineHeight: 1.6; TmpLinkOpener {} }
        LanternButton { id: accept; key: "gdpr_popup_accept" }
    }
}
