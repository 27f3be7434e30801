import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// An event's picture in a gold frame.
Item {
    property alias image: picture

    width: 760
    height: 560

    Sprite { id: picture; anchors.fill: parent; fit: Sprite.Cover }
    Plate { anchors.fill: parent; radius: 18; color: "transparent"; outline: 22 }
    Plate { anchors.fill: parent; radius: 18; color: "transparent"; outline: 12; outlineColor: Theme.gold.base }
}
