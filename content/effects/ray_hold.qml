import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The light that falls on a praying hero. The sky dims around it, so that it shows against the palest dawn.
Item {
    id: ray

    opacity: 0

    Art { source: "dusk.svg" }
    Item {
        x: 540
        y: 1545
        transform: Scale { id: spread }

        Art { source: "beam.svg" }
    }
    Pulse { x: 540; y: 1548; amount: 0.1; fade: 0.3; period: 1.6; Art { source: "ground_ring.svg" } }
    Sparkles { x: 320; y: 700; width: 440; height: 850; rate: 14; speed: 260; life: 1.6; size: 90 }

    Animator {
        Clip {
            name: "Hold"
            ParallelAnimation {
                Fade { target: ray; from: 0; to: 1; duration: 280 }
                NumberAnimation { target: spread; property: "xScale"; from: 0.3; to: 1; duration: 420; easing.type: Easing.OutBack }
            }
        }
        Clip { name: "Finish"; trigger: "Finish"; Fade { target: ray; to: 0; duration: 900 } }
    }
}
