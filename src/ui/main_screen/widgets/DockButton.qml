import QtQuick
import Tarvelon.Framework
import Tarvelon.Ui

// One of the large buttons along the bottom.
MoveContentButton {
    id: button

    property Ramp hue: Theme.violet
    property alias icon: picture.name
    property alias image: picture
    property alias key: caption.key

    width: 176
    height: 170
    childrensToMove: [picture, caption]
    pressedDeltaPos: Qt.point(0, Theme.pressDepth)

    ButtonPlate { hue: button.hue; down: button.down }
    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: -button.width * 0.14; size: button.width * 0.83 }
    OutlinedText {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.height - height - 17
        width: button.width - 18
        height: size * 1.3
        size: button.width * 0.165
        outlineColor: Qt.darker(button.hue.edge, 1.2)
    }
    ClickSound {}
}
