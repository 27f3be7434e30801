import QtQuick
import Tarvelon.Ui
import Tarvelon.Startup

ConsentForm {
    anchors.fill: parent
    background: backdrop
    window: parchment
    allowButton: allow
    refuseButton: refuse

    Veil { id: backdrop }
    Parchment {
        id: parchment
        anchors.verticalCenterOffset: 330
        titleKey: "consent_form_title"

        Icon { name: "scroll"; size: 170 }
        BodyText { width: parchment.bodyWidth; key: "consent_form_desc" }
        Row {
            spacing: Theme.gap

            PushButton { id: refuse; width: 370; hue: Theme.violet; key: "consent_form_refuse" }
            PushButton { id: allow; width: 370; key: "consent_form_allow" }
        }
    }
}
