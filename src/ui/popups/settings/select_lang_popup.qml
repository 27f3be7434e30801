import QtQuick
import Tarvelon.View
import Tarvelon.Ui

SelectLangPopup {
    buttonsRoot: buttons
    langButtonTemplate: PushButton { width: 560; hue: Theme.violet }

    Panel {
        titleKey: "settings_language"
        crest: "language"
        bodyWidth: 680

        Column { id: buttons; spacing: Theme.gap }
    }
}
