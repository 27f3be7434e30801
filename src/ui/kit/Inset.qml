import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A hollow in the parchment, to set a group of things apart.
Plate {
    radius: Theme.radius
    color: Qt.alpha(Theme.cream.shade, 0.55)
    outline: 3
    outlineColor: Qt.alpha(Theme.wood.light, 0.7)
}
