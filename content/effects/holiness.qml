import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// A halo comes down on the hero, and light rises to meet it.
DisableWithTimeout {
    id: blessing

    x: 540
    y: 1545
    timeout: 2.4
    soundId: "holiness"

    Art { source: "pillar.svg" }
    Particles { source: "ground_ring.svg"; rate: 2.5; duration: 1.2; life: 1; size: 260; endSize: 900; variation: 0 }
    Art { id: halo; source: "halo.svg" }
    Sparkles { x: -230; y: -200; width: 460; height: 220; burst: 10; rate: 26; duration: 1.3; speed: 480; size: 90 }

    Animator {
        Clip {
            name: "bless"
            SequentialAnimation {
                ParallelAnimation {
                    Fade { target: blessing; from: 0; to: 1; duration: 300 }
                    NumberAnimation { target: halo; property: "y"; from: -1000; to: -570; duration: 900; easing.type: Easing.OutCubic }
                }
                PauseAnimation { duration: 800 }
                Fade { target: blessing; to: 0; duration: 600 }
            }
        }
    }
}
