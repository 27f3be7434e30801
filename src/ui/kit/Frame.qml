import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Parchment in a gold frame with jewelled corners. It keeps clicks from the backdrop behind it.
PointerArea {
    id: frame

    Plate {
        anchors.fill: parent
        radius: 52
        topColor: Theme.gold.light
        color: Theme.gold.base
        outline: 6
        shadow: 14
        shadowColor: Qt.alpha(Theme.night.shade, 0.35)
    }
    Plate {
        anchors.fill: parent
        anchors.margins: 20
        radius: 34
        radial: true
        topColor: Theme.cream.base
        color: Qt.tint(Theme.cream.base, Qt.alpha(Theme.cream.shade, 0.7))
        outline: 4
    }
    Repeater {
        model: 4

        Art {
            required property int index

            x: index === 1 || index === 2 ? frame.width - 4 : 4
            y: index >= 2 ? frame.height - 4 : 4
            rotation: index * 90
            source: "art/kit/corner.svg"
        }
    }
}
