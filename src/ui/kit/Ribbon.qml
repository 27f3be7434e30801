import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A title on a red ribbon, under the winged crest.
Sprite {
    id: ribbon

    property alias label: title
    property alias key: title.key
    // The icon in the crest; without one there is no crest.
    property alias crest: medal.icon

    source: "art/kit/ribbon.svg"

    Sprite {
        z: -1
        anchors.horizontalCenter: parent.horizontalCenter
        y: -128
        source: "art/kit/crest_wings.svg"
        visible: ribbon.crest !== ""

        Disc { id: medal; x: 130; y: 56; size: 100; hue: Theme.teal; icon: "mote"; image.scale: 0.92 }
    }
    TitleText {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 580
        height: 96
        minSize: 34
        outlineColor: Theme.red.edge
    }
}
