import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// One of the shared icons by name, or any drawing by source, in a square.
Sprite {
    property string name
    property real size: 96

    width: size
    height: size
    source: name ? "art/icons/" + name + ".svg" : ""
}
