import QtQuick
import Tarvelon.View

// What flies from a praying finger: the chapter's own little picture among golden sparks.
Particles {
    id: sparks

    required property url picture
    property bool boosted: false

    source: picture
    worldSpace: true
    rate: boosted ? 18 : 10
    life: 1.3
    speed: boosted ? 340 : 240
    spread: 360
    gravity: -160
    drag: 1.2
    size: boosted ? 66 : 54
    endSize: 20
    spin: 70

    Particles {
        source: "art/kit/sparkle.svg"
        rate: sparks.boosted ? 30 : 16
        life: 0.9
        speed: sparks.boosted ? 420 : 300
        spread: 360
        drag: 2
        size: 44
        endSize: 8
        colors: ["#FFFFFF", "#FFEFA6", "#FFC94A"]
    }
}
