import QtQuick
import Tarvelon.View

// Golden four-pointed sparks.
Particles {
    source: "art/kit/sparkle.svg"
    colors: ["#FFFFFF", "#FFEFA6", "#FFDF78"]
    size: 76
    endSize: 24
    life: 1.2
    variation: 0.4
}
