import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A price that no longer holds, struck through.
Label {
    id: price

    size: 48
    color: Theme.fadedInk

    Plate { anchors.centerIn: parent; width: price.width + 20; height: 4; rotation: -9; color: Theme.red.base }
}
