import Tarvelon.View

Sway {
    y: 60
    angle: 14
    period: 1.8

    Art { y: -66; scale: 1.25; source: "kite.svg" }
}
