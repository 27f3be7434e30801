import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A picture on a rounded tile of violet, blue, rose, leaf, teal, gold or grey.
Sprite {
    id: tile

    property Ramp hue: Theme.violet
    property real size: 168
    property alias icon: picture.name
    property alias image: picture

    width: size
    height: size
    source: "art/kit/tile_" + hue.name + ".svg"

    Icon { id: picture; anchors.centerIn: parent; size: tile.size * 0.86 }
}
