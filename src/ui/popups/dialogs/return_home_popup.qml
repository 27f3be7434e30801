import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

ReturnHomePopup {
    yesButton: leave

    Panel {
        titleKey: "return_home_title"
        spacing: 36

        Showcase { icon: "home"; height: 320 }
        BodyText { width: parent.width - 40; key: "return_home_desc" }
        Row {
            spacing: 40

            PushButton { hue: Theme.violet; key: "return_home_stay"; ClosesPopup {} }
            PushButton { id: leave; key: "return_home_leave" }
        }
    }
}
