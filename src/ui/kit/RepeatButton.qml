import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// A button that clicks again and again, ever faster, while it is held.
MoveContentHoldButton {
    id: button

    property alias hue: face.hue
    property alias key: face.key
    property alias icon: face.icon
    property alias captionKey: face.captionKey
    property alias caption: face.caption
    property alias text: face.text
    property alias label: face.label
    property alias image: face.image

    width: 340
    height: 124
    clickTimeoutByHoldDuration: Curve { keys: [Qt.point(0.5, 0.2), Qt.point(3, 0.05)] }

    ButtonFace { id: face; button: button }
}
