import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A cream bubble that grows with its words, with a tail under it at tailX.
Plate {
    id: bubble

    property alias label: words
    property alias key: words.key
    property real tailX: 60
    property bool tailMirrored

    width: 560
    height: words.height + 56
    radius: 40
    topColor: Theme.cream.light
    color: Theme.cream.base
    outline: 5
    shadow: 8

    Sprite { x: bubble.tailX; y: bubble.height - 5; source: "art/kit/tail.svg"; mirrored: bubble.tailMirrored }
    BodyText { id: words; anchors.centerIn: parent; width: bubble.width - 64 }
}
