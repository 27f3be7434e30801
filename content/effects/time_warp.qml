import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Hours go by in a moment: night falls and lifts while the hands of a great dial fly round.
DisableWithTimeout {
    id: warp

    timeout: 2.2
    soundId: "time_warp"

    Art { source: "night.svg" }
    Item {
        id: dial
        x: 540
        y: 760

        Art { source: "dial.svg" }
        Spin { period: 2.4; Art { source: "hand_short.svg" } }
        Spin { period: 0.45; Art { source: "hand_long.svg" } }
        Particles { source: "ring.svg"; rate: 2.5; life: 1.1; size: 560; endSize: 1300; variation: 0 }
        Sparkles { rate: 40; speed: 700; spread: 360; size: 30; endSize: 70 }
    }

    Animator {
        Clip {
            name: "pass"
            SequentialAnimation {
                ParallelAnimation {
                    Fade { target: warp; from: 0; to: 1; duration: 350 }
                    NumberAnimation { target: dial; property: "scale"; from: 0.4; to: 1; duration: 500; easing.type: Easing.OutBack }
                }
                PauseAnimation { duration: 1200 }
                Fade { target: warp; to: 0; duration: 450 }
            }
        }
    }
}
