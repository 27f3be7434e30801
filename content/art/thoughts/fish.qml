import Tarvelon.View

Drift {
    x: -14
    dx: 28
    period: 2.4

    Sway { angle: 9; period: 0.8; Art { scale: 1.25; source: "fish.svg" } }
}
