import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// A bare icon that can be pressed: an arrow, an "i".
MoveContentButton {
    id: button

    property alias icon: picture.name
    property alias image: picture
    property real size: 96

    width: size
    height: size

    Icon {
        id: picture
        anchors.centerIn: parent
        size: button.size
        scale: button.down ? 0.86 : 1
        opacity: button.interactable ? 1 : 0.35
    }
    ClickSound {}
}
