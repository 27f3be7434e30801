import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A dark pill with a few words: a level, a time, a name under a disc.
Plate {
    id: tag

    property alias label: content.label
    property alias text: content.text
    property alias key: content.key
    property alias icon: content.icon
    property alias size: content.size
    property real maxWidth: Infinity

    width: Math.min(maxWidth, content.width + height * 0.8)
    height: Math.round(content.size * 1.6)
    color: Theme.night.base
    outline: 4

    Amount {
        id: content
        anchors.centerIn: parent
        size: Theme.smallSize
        maxWidth: tag.maxWidth - tag.height * 0.6
        label.outline: 0
    }
}
