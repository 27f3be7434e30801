import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A large name on art or on a ribbon.
Label {
    face: Label.Title
    size: Theme.titleSize
    color: Theme.cream.light
    outline: 11
    outlineColor: Theme.night.edge
}
