import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// An advertisement's mark over the time that watching it saves.
AdButton {
    id: button
    width: 236
    height: 138
    key: ""
    icon: ""
    caption.text: " "
    caption.size: 44

    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: button.down ? 16 : 6; name: "ad"; size: 66 }
}
