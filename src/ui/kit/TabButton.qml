import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// A tab. The selected one is the one that cannot be pressed.
MoveContentButton {
    id: tab

    property bool selected: !interactable
    property alias icon: content.icon
    property alias key: content.key
    property alias image: content.image

    width: 156
    height: 118
    childrensToMove: [content]
    pressedDeltaPos: Qt.point(0, Theme.pressDepth)

    ButtonPlate { hue: tab.selected ? Theme.gold : Theme.violet; down: tab.down }
    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tab.height - 6
        source: "art/kit/tab_pointer.svg"
        visible: tab.selected
    }
    Amount {
        id: content
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -7
        size: 34
        maxWidth: tab.width - 24
        image.size: text ? 72 : 106
    }
    ClickSound {}
}
