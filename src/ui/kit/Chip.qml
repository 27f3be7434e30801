import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A pale pill for a small fact, such as what an upgrade adds.
Tag {
    property Ramp hue: Theme.teal

    size: 28
    color: Qt.tint(Theme.white, Qt.alpha(hue.light, 0.45))
    outline: 2.5
    outlineColor: hue.base
    label.color: hue.edge
}
