import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// An icon and a number side by side. It shrinks rather than pass maxWidth.
Row {
    property alias icon: picture.name
    property alias image: picture
    property alias label: number
    property alias text: number.text
    property alias key: number.key
    property alias size: number.size
    property real maxWidth: Infinity

    spacing: size * 0.1
    scale: Math.min(1, maxWidth / Math.max(1, width))

    Icon {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        size: number.size * 1.45
        visible: source !== ""
    }
    OutlinedText {
        id: number
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.priceSize
        visible: text !== ""
    }
}
