import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A picture of a place in a gold frame.
Plate {
    id: frame

    property alias image: picture
    property bool faded

    width: 640
    height: Math.round((width - 32) * 560 / 760) + 32
    radius: 26
    topColor: faded ? Theme.grey.light : Theme.gold.light
    color: faded ? Theme.grey.base : Theme.gold.shade
    outline: 4.5
    shadow: 6

    Plate { anchors.fill: parent; anchors.margins: 12; radius: 6; topColor: Theme.violet.light; color: Theme.rose.light; outline: 4 }
    Sprite { id: picture; anchors.fill: parent; anchors.margins: 16; fit: Sprite.Cover; grey: frame.faded }
}
