import QtQuick
import Tarvelon.Ui

// The window of a modal: a titled frame, as high as what it stacks.
Frame {
    id: frame

    default property alias body: stack.data
    property alias title: ribbon.label
    property alias titleKey: ribbon.key
    property alias crest: ribbon.crest
    readonly property real bodyWidth: width - 130

    anchors.centerIn: parent
    anchors.verticalCenterOffset: 70
    width: 900
    height: stack.y + stack.height + 64

    Stack { id: stack; x: 65; y: 116; width: frame.bodyWidth; spacing: 36 }
    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: -92 }
}
