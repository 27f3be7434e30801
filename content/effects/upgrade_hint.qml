import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Motes gather over the way to the upgrades, until one is bought.
DisableEffectOnAnyUpgrade {
    id: hint

    x: 540
    y: 1700
    soundId: "boost_loop"
    endSoundId: "boost_end"
    playAnimation: "hide"
    disableTimeout: 1.5
    animator: Animator {
        Clip { name: "show"; Fade { target: hint; from: 0; to: 1; duration: 600 } }
        Clip { name: "hide"; Fade { target: hint; to: 0; duration: 900 } }
    }

    Pulse { amount: 0.2; fade: 0.4; period: 1.5; Art { source: "flare.svg" } }
    Sparkles { x: -170; y: -120; width: 340; height: 120; rate: 9; speed: 90; angle: 90 }
}
