import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// A round button.
MoveContentButton {
    id: button

    property Ramp hue: Theme.blue
    property real size: 132
    property alias icon: face.icon
    property alias image: face.image

    width: size
    height: size

    DiscFace {
        id: face
        button: button
        hue: button.interactable ? button.hue : Theme.grey
    }
}
