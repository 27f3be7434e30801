import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Everything a Puppet can act. Cut-scenes, thoughts and prayers ask for these clips by name.
Animator {
    required property Puppet figure
    readonly property var prayingStates: ["pray", "pray_bow", "pray_sway", "pray_rise"]
    readonly property var idleStates: ["idle", "idle_look", "idle_hum"]

    Clip {
        name: "idle"; loop: true
        SequentialAnimation {
            Pose { of: figure; ms: 1500; stretch: 0.018; nod: -2; left: 2; right: 3 }
            Pose { of: figure; ms: 1700; nod: 2 }
        }
    }

    Clip {
        name: "idle_look"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 600; tilt: -7; lean: -1 }
            Pose { of: figure; ms: 700; tilt: -8; lean: -1; stretch: 0.015 }
            Pose { of: figure; ms: 800; tilt: 7; lean: 1 }
            Pose { of: figure; ms: 700; tilt: 8; lean: 1; stretch: 0.015 }
            Pose { of: figure; ms: 500 }
        }
    }

    Clip {
        name: "idle_hum"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 500; tilt: -6; lean: -2; eyes: "happy" }
            Pose { of: figure; ms: 600; tilt: 6; lean: 2; right: 14; eyes: "happy" }
            Pose { of: figure; ms: 600; tilt: -6; lean: -2; eyes: "happy" }
            Pose { of: figure; ms: 600; tilt: 6; lean: 2; right: 14; eyes: "happy" }
            Pose { of: figure; ms: 400 }
        }
    }

    Clip {
        name: "pray"
        SequentialAnimation {
            Pose { of: figure; ms: 900; fold: 1; eyes: "shut"; tilt: 3; nod: 7; stretch: -0.015 }
            Pose { of: figure; ms: 1100; fold: 1; eyes: "shut"; tilt: 3; stretch: 0.025 }
        }
    }

    Clip {
        name: "pray_bow"
        SequentialAnimation {
            Pose { of: figure; ms: 800; fold: 1; eyes: "shut"; nod: 22; stretch: -0.07 }
            Pose { of: figure; ms: 400; fold: 1; eyes: "shut"; nod: 24; stretch: -0.075 }
            Pose { of: figure; ms: 900; fold: 1; eyes: "shut"; stretch: 0.02 }
        }
    }

    Clip {
        name: "pray_sway"
        SequentialAnimation {
            Pose { of: figure; ms: 700; fold: 1; eyes: "shut"; lean: -3; tilt: -6 }
            Pose { of: figure; ms: 1100; fold: 1; eyes: "shut"; lean: 3; tilt: 6 }
            Pose { of: figure; ms: 600; fold: 1; eyes: "shut" }
        }
    }

    Clip {
        name: "pray_rise"
        SequentialAnimation {
            Pose { of: figure; ms: 400; fold: 1; eyes: "shut"; stretch: -0.04 }
            Pose { of: figure; ms: 1000; fold: 1; eyes: "shut"; lift: 38; stretch: 0.03; nod: -4 }
            Pose { of: figure; ms: 500; fold: 1; eyes: "happy"; lift: 44; tilt: -4 }
            Pose { of: figure; ms: 900; fold: 1; eyes: "shut" }
        }
    }

    Clip {
        name: "talk"; loop: true
        SequentialAnimation {
            Pose { of: figure; ms: 170; speaking: true; right: 22; tilt: 2; stretch: 0.015 }
            Pose { of: figure; ms: 150; right: 30; tilt: 3 }
            Pose { of: figure; ms: 200; speaking: true; right: 38; nod: 3 }
            Pose { of: figure; ms: 160; right: 30 }
            Pose { of: figure; ms: 180; speaking: true; right: 18; tilt: -2; stretch: 0.015 }
            Pose { of: figure; ms: 600; right: 6 }
        }
    }

    Clip {
        name: "wave"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 280; right: 100; tilt: -5; eyes: "happy"; speaking: true }
            Pose { of: figure; ms: 200; right: 68; tilt: -5; eyes: "happy"; speaking: true }
            Pose { of: figure; ms: 200; right: 104; tilt: -6; eyes: "happy"; speaking: true }
            Pose { of: figure; ms: 200; right: 68; tilt: -5; eyes: "happy" }
            Pose { of: figure; ms: 200; right: 100; tilt: -5; eyes: "happy" }
            Pose { of: figure; ms: 320 }
        }
    }

    Clip {
        name: "cheer"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 160; stretch: -0.1 }
            Pose {
                of: figure; ms: 260; lift: 70; stretch: 0.07; left: 85; right: 95
                eyes: "happy"; speaking: true; ease: Easing.OutQuad
            }
            Pose { of: figure; ms: 220; left: 60; right: 70; eyes: "happy"; speaking: true; ease: Easing.InQuad }
            Pose { of: figure; ms: 110; stretch: -0.09; left: 40; right: 50; eyes: "happy" }
            Pose { of: figure; ms: 300; left: 80; right: 90; eyes: "happy"; speaking: true }
            Pose { of: figure; ms: 400; eyes: "happy" }
        }
    }

    Clip {
        name: "like"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 300; right: 75; tilt: -7; stretch: 0.03; eyes: "happy" }
            Pose { of: figure; ms: 800; right: 82; tilt: -8; eyes: "happy" }
            Pose { of: figure; ms: 350 }
        }
    }

    Clip {
        name: "hop"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 130; stretch: -0.09 }
            Pose { of: figure; ms: 200; lift: 50; stretch: 0.06; right: 30; ease: Easing.OutQuad }
            Pose { of: figure; ms: 180; ease: Easing.InQuad }
            Pose { of: figure; ms: 100; stretch: -0.07 }
            Pose { of: figure; ms: 180 }
        }
    }

    Clip {
        name: "nod"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 200; nod: 16; eyes: "shut" }
            Pose { of: figure; ms: 200 }
            Pose { of: figure; ms: 200; nod: 16; eyes: "shut" }
            Pose { of: figure; ms: 260 }
        }
    }

    Clip {
        name: "shake"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 150; tilt: -9; eyes: "shut" }
            Pose { of: figure; ms: 220; tilt: 9; eyes: "shut" }
            Pose { of: figure; ms: 220; tilt: -9; eyes: "shut" }
            Pose { of: figure; ms: 220 }
        }
    }

    Clip {
        name: "bow"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 500; fold: 1; eyes: "shut"; nod: 26; stretch: -0.1 }
            Pose { of: figure; ms: 400; fold: 1; eyes: "shut"; nod: 26; stretch: -0.1 }
            Pose { of: figure; ms: 500 }
        }
    }

    Clip {
        name: "laugh"; next: "idle"
        SequentialAnimation {
            SequentialAnimation {
                loops: 3
                Pose { of: figure; ms: 140; eyes: "happy"; speaking: true; stretch: 0.05; tilt: -5 }
                Pose { of: figure; ms: 140; eyes: "happy"; speaking: true; stretch: -0.04; tilt: -3 }
            }
            Pose { of: figure; ms: 300; eyes: "happy" }
        }
    }

    Clip {
        name: "surprised"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 130; speaking: true; lift: 34; stretch: 0.1; left: 40; right: 55 }
            Pose { of: figure; ms: 200; speaking: true; lean: -3; left: 30; right: 45 }
            Pose { of: figure; ms: 700; speaking: true; lean: -3; left: 24; right: 38 }
            Pose { of: figure; ms: 300 }
        }
    }

    Clip {
        name: "yawn"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 700; eyes: "shut"; speaking: true; stretch: 0.07; tilt: -6; right: 95 }
            Pose { of: figure; ms: 600; eyes: "shut"; speaking: true; stretch: 0.08; tilt: -8; right: 104 }
            Pose { of: figure; ms: 700; eyes: "shut"; stretch: -0.03 }
        }
    }

    Clip {
        name: "think"; loop: true
        SequentialAnimation {
            Pose { of: figure; ms: 700; tilt: 9; right: -62 }
            Pose { of: figure; ms: 1100; tilt: 12; right: -68; stretch: 0.015 }
        }
    }

    Clip {
        name: "sad"; loop: true
        SequentialAnimation {
            Pose { of: figure; ms: 900; eyes: "shut"; nod: 18; tilt: 5; stretch: -0.04; right: -10 }
            Pose { of: figure; ms: 1200; eyes: "shut"; nod: 14; tilt: 4; stretch: -0.02; right: -8 }
        }
    }

    Clip {
        name: "sleep"; loop: true
        SequentialAnimation {
            Pose { of: figure; ms: 1700; eyes: "shut"; tilt: -10; lean: -3; nod: 8; stretch: 0.025 }
            Pose { of: figure; ms: 1900; eyes: "shut"; speaking: true; tilt: -14; lean: -4; nod: 16; stretch: -0.03 }
        }
    }

    Clip {
        name: "row"; loop: true
        SequentialAnimation {
            Pose { of: figure; ms: 900; swing: -9; lean: -3; tilt: -3; left: 5; right: 14 }
            Pose { of: figure; ms: 1200; swing: 9; lean: 3; tilt: 3; stretch: -0.025; right: 34 }
        }
    }

    Clip {
        name: "flap"; loop: true
        SequentialAnimation {
            Pose { of: figure; ms: 380; left: 42; right: 50; tilt: -4; stretch: 0.02 }
            Pose { of: figure; ms: 380; left: 6; right: 8 }
            Pose { of: figure; ms: 380; left: 42; right: 50; tilt: 4; stretch: 0.02; eyes: "happy" }
            Pose { of: figure; ms: 420; eyes: "happy" }
            Pose { of: figure; ms: 1300; stretch: 0.015; tilt: 5 }
        }
    }

    Clip {
        name: "enter"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 0; shift: 560 }
            Pose { of: figure; ms: 170; shift: 490; lift: 20; lean: -4 }
            Pose { of: figure; ms: 170; shift: 420 }
            Pose { of: figure; ms: 170; shift: 350; lift: 20; lean: 3 }
            Pose { of: figure; ms: 170; shift: 280 }
            Pose { of: figure; ms: 170; shift: 210; lift: 20; lean: -4 }
            Pose { of: figure; ms: 170; shift: 140 }
            Pose { of: figure; ms: 170; shift: 70; lift: 20; lean: 3 }
            Pose { of: figure; ms: 170; stretch: -0.05 }
        }
    }

    Clip {
        name: "leave"
        SequentialAnimation {
            Pose { of: figure; ms: 190; shift: 90; lift: 20; lean: 4 }
            Pose { of: figure; ms: 190; shift: 200 }
            Pose { of: figure; ms: 190; shift: 320; lift: 20; lean: 4 }
            Pose { of: figure; ms: 190; shift: 440 }
            Pose { of: figure; ms: 240; shift: 680; lift: 20 }
        }
    }

    Clip {
        name: "fall"
        SequentialAnimation {
            Pose { of: figure; ms: 400; lean: -14; left: 70; right: 90; speaking: true }
            Pose { of: figure; ms: 800; lift: -1500; lean: -40; left: 95; right: 95; ease: Easing.InQuad }
        }
    }

    Clip {
        name: "appear"; next: "idle"
        SequentialAnimation {
            Pose { of: figure; ms: 0; lift: 1900; stretch: 0.1 }
            Pose { of: figure; ms: 900; stretch: 0.08; left: 60; right: 60; ease: Easing.OutQuad }
            Pose { of: figure; ms: 140; stretch: -0.1; eyes: "happy" }
            Pose { of: figure; ms: 240 }
        }
    }
}
