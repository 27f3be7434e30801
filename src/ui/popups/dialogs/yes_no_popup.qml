import QtQuick
import Tarvelon.View
import Tarvelon.Ui

YesNoPopup {
    headerText: panel.title
    descriptionText: description
    noButton: no
    yesButton: yes

    Panel {
        id: panel

        crest: "question"
        spacing: 44

        BodyText { id: description; width: parent.width - 40 }
        Row {
            spacing: 40

            PushButton { id: no; hue: Theme.red; key: "no" }
            PushButton { id: yes; key: "yes" }
        }
    }
}
