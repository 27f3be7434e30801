import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The picture at the head of a popup: a large icon in a window of dawn light.
Plate {
    id: showcase

    property alias icon: picture.name
    property alias image: picture

    width: parent.width
    height: 380
    radius: Theme.radius
    radial: true
    topColor: Theme.rose.light
    color: Theme.violet.base
    outline: 4.5

    Item {
        anchors.fill: parent
        anchors.margins: 3
        clip: true

        Rays { size: Math.min(showcase.width, showcase.height * 1.9) }
    }
    Drift {
        x: showcase.width / 2
        y: showcase.height / 2 - 6
        dy: 12
        period: 3.2
        Icon { id: picture; anchors.centerIn: parent; size: showcase.height * 0.8 }
    }
}
