import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// What both kinds of row begin with: the paper, the picture and the name.
RowPlate {
    id: head

    property int place
    property alias image: tile.image
    property alias name: name

    IconTile {
        id: tile
        x: 16
        y: 18
        hue: head.locked ? Theme.grey : [Theme.violet, Theme.blue, Theme.rose, Theme.leaf, Theme.teal][head.place % 5]
        image.grey: head.locked
    }
    HeadingText {
        id: name
        x: 204
        y: 16
        width: 410
        height: 60
        align: Qt.AlignLeft
        color: head.locked ? Theme.fadedInk : Theme.ink
    }
}
