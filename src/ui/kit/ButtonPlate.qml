import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The body of a rectangular button: raised and glossy, or pushed in and darker.
Plate {
    property Ramp hue: Theme.green
    property bool down

    y: down ? Theme.pressDepth : 0
    width: parent.width
    height: parent.height - y
    radius: Math.min(Theme.radius, parent.height * 0.32)
    topColor: down ? Qt.darker(hue.base, 1.15) : hue.light
    color: hue.base
    lip: down ? 4 : 14
    lipColor: hue.shade
    gloss: !down
    outline: 5
    shadow: down ? 0 : 8
}
