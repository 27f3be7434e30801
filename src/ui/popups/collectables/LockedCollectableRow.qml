import QtQuick
import Tarvelon.View
import Tarvelon.Ui

LockedCollectableItemUIController {
    width: 892
    height: 206
    icon: tile.image
    name: title
    lockDescription: when

    RowPlate { locked: true }
    IconTile { id: tile; x: 20; y: 19; hue: Theme.grey; image.grey: true; image.opacity: 0.6 }
    HeadingText { id: title; x: 212; y: 34; width: 470; height: 60; align: Qt.AlignLeft; color: Theme.fadedInk }
    BodyText { id: when; x: 212; y: 98; width: 470; height: 76; size: Theme.labelSize; align: Qt.AlignLeft }
    Icon { x: 730; y: 48; size: 110; name: "lock" }
}
