import QtQuick
import Tarvelon.View
import Tarvelon.Ui

WaitForConnectionPopup {
    Panel {
        titleKey: "wait_connection_title"
        spacing: 36

        Showcase { icon: "offline"; height: 320 }
        BodyText { width: parent.width - 40; key: "wait_connection_desc" }
        Spinner {}
    }
}
