import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Progress around a disc, clockwise from the top.
Gauge {
    id: ring

    property alias color: arc.tint

    width: 152
    height: width

    Sprite { anchors.fill: parent; source: "art/kit/ring_track.svg" }
    Sprite {
        id: arc
        anchors.fill: parent
        source: "art/kit/ring_fill.svg"
        tint: Theme.green.light
        fillMode: Sprite.Radial
        fillAmount: Math.round(ring.fillAmount * 120) / 120
    }
}
