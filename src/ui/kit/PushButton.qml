import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// The everyday button. Green buys, gold rewards, blue advertises, red leaves, violet leads on; disabled, it is grey.
MoveContentButton {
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

    ButtonFace { id: face; button: button }
}
