import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The framed picture at the head of an offer, with a few sparks rising through it.
Sprite {
    width: 800
    height: 442

    Particles {
        anchors.fill: parent
        anchors.margins: 70
        source: "art/kit/sparkle.svg"
        rate: 4
        life: 1.6
        speed: 22
        spread: 40
        size: 42
        endSize: 8
    }
}
