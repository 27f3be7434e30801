import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// The red cross that closes the popup it lies in.
DiscButton {
    objectName: "close"
    size: 108
    hue: Theme.red
    icon: "close"
    image.scale: 0.8

    ClosesPopup {}
}
