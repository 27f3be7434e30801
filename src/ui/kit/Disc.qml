import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A round, gold-rimmed medallion with an icon.
Item {
    id: disc

    property Ramp hue: Theme.blue
    property real size: 132
    property alias icon: picture.name
    property alias image: picture
    property alias glow: plate.glow

    width: size
    height: size

    Sprite {
        id: plate
        anchors.centerIn: parent
        width: disc.size * 1.15
        height: width
        source: "art/kit/disc_" + disc.hue.name + ".svg"
    }
    Icon { id: picture; anchors.centerIn: parent; size: disc.size * 0.8 }
}
