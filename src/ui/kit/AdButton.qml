import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// A button that works while a rewarded advertisement is ready.
WatchADButton {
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

    ButtonFace { id: face; button: button; hue: Theme.blue; icon: "ad"; key: "watch" }
}
