import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// A shaft of light on something that is about to grow. Only its x is set.
DisableWithTimeout {
    id: shaft

    y: 1545
    timeout: 1.7

    Art { source: "pillar.svg"; opacity: 0.6 }
    Sparkles { x: -130; y: -1000; width: 260; height: 800; rate: 30; duration: 1; speed: 420; angle: 90; life: 0.8; size: 90 }

    Animator {
        Clip {
            name: "shine"
            SequentialAnimation {
                Fade { target: shaft; from: 0; to: 1; duration: 450 }
                PauseAnimation { duration: 350 }
                Fade { target: shaft; to: 0; duration: 850 }
            }
        }
    }
}
