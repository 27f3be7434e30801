import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// A donation bursts where it was caught.
DisableWithTimeout {
    timeout: 1.4

    Particles { source: "flare.svg"; burst: 1; life: 0.5; size: 160; endSize: 520; variation: 0 }
    Particles { source: "ring.svg"; burst: 1; life: 0.55; size: 60; endSize: 440; variation: 0 }
    Particles { source: "art/icons/mote.svg"; burst: 7; life: 1; speed: 620; spread: 200; drag: 3; gravity: -260; size: 76; endSize: 36 }
    Sparkles { burst: 18; life: 0.9; speed: 760; spread: 360; drag: 3.5; size: 90 }
}
