import QtQuick
import Tarvelon.View
import Tarvelon.Ui

AboutPopup {
    id: popup

    component DocumentButton: PushButton { width: 700; height: 104; hue: Theme.violet }

    version: number.label

    Panel {
        titleKey: "about_title"
        crest: "info"

        Showcase { icon: "lantern"; height: 300 }
        TitleText { text: "Tarvelon" }
        Chip { id: number }
        BodyText { width: parent.width - 40; key: "about_text" }
        Divider {}
        DocumentButton { key: "terms_of_use_link_lbl"; onClicked: popup.OpenUrl("tarvelon:terms") }
        DocumentButton { key: "privacy_policy_link_lbl"; onClicked: popup.OpenUrl("tarvelon:privacy") }
    }
}
