import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A whole popup but for its content, which it stacks and centres under the title.
// It is as high as its content, or with `tall` as high as the screen allows: then give one child `roomLeft`.
Overlay {
    id: panel

    default property alias body: stack.data
    property alias titleKey: ribbon.key
    property alias title: ribbon.label
    property alias crest: ribbon.crest
    property alias closable: closeButton.visible
    property alias closeButton: closeButton
    property alias frame: frame
    property alias spacing: stack.spacing
    property bool tall
    property real bodyWidth: tall ? 892 : 800
    readonly property real bodyHeight: tall ? Math.min(room, 1760) - padding : stack.height

    readonly property real headroom: 400
    readonly property real room: height - headroom - 90
    readonly property real padding: stack.y + 68

    // The height left in a tall panel from the top of `child` down.
    function roomLeft(child: Item): real {
        return bodyHeight - child.y
    }

    contents: Frame {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(Math.max(panel.headroom, (panel.height - height) / 2 + 50))
        width: panel.bodyWidth + 92
        height: panel.bodyHeight + panel.padding
        scale: Math.min(1, panel.room / height)
        transformOrigin: Item.Top

        Stack { id: stack; x: 46; y: 104; width: panel.bodyWidth }
        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -92
            scale: Math.min(1, (frame.width - 150) / width)
        }
        CloseButton { id: closeButton; x: frame.width - 92; y: -36 }
    }
}
