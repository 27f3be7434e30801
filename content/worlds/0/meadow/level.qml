import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Lantern Meadow.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 250; y: 560; dx: 70; dy: 0; period: 26; Art { source: "cloud.svg" } }
    Drift { x: 540; y: 425; dx: -60; dy: 0; period: 31; Art { source: "cloud_2.svg" } }
    Drift { x: 290; y: 465; dx: 26; dy: -20; period: 5; Art { source: "dove.svg" } }
    Drift { x: 400; y: 410; dx: 20; dy: -16; period: 4.2; phase: 0.4; Art { source: "dove_2.svg" } }
    Drift { x: 858; y: 400; dx: -20; dy: -14; period: 4.6; phase: 0.7; Art { source: "dove_3.svg" } }
    Actor {
        name: "orchard"; x: 168; y: 1100
        Look { name: "stage_0"; Art { source: "orchard_0.svg" } }
        Look { name: "stage_1"; Art { source: "orchard_1.svg" } }
        Look { name: "stage_2"; Art { source: "orchard_2.svg" } }
        Look {
            name: "stage_3"
            Sway { x: 92; y: -170; angle: 9; period: 2.6; Art { source: "swing.svg" } }
            Art { source: "orchard_3.svg" }
        }
    }
    Actor {
        name: "shrine"; x: 892; y: 1160
        Look { name: "stage_0"; Art { source: "shrine_0.svg" } }
        Look { name: "stage_1"; Art { source: "shrine_1.svg" } }
        Look { name: "stage_2"; Art { source: "shrine_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "shrine_3.svg" }
            Pulse { x: -90; y: -290; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 96; y: -250; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "well"; x: 146; y: 1432
        Look { name: "stage_0"; Art { source: "well_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "well_1.svg" }
            Sway { y: -146; angle: 6; period: 3; Art { source: "bucket.svg" } }
        }
        Look { name: "stage_2"; Art { source: "well_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "well_3.svg" }
            Pulse { x: -30; y: -104; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 40; y: -120; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "flock"; x: 915; y: 1462
        Look { name: "stage_0"; Art { source: "flock_0.svg" } }
        Look { name: "stage_1"; Art { source: "flock_1.svg" } }
        Look { name: "stage_2"; Art { source: "flock_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "flock_3.svg" }
            Drift { x: -92; y: 20; dx: 0; dy: -14; period: 1.1; Art { source: "lamb.svg" } }
        }
    }
    Art { source: "foreground.svg" }
    Sway { x: -86; y: 1514; angle: 5; period: 3.22; phase: 0.22; Art { source: "paper_lantern.svg" } }
    Sway { x: 18; y: 1538; angle: 5; period: 3.44; phase: 0.44; Art { source: "paper_lantern_2.svg" } }
    Sway { x: 112; y: 1545; angle: 5; period: 3.64; phase: 0.64; Art { source: "paper_lantern_3.svg" } }
    Sway { x: 206; y: 1536; angle: 5; period: 3.84; phase: 0.84; Art { source: "paper_lantern.svg" } }
    Sway { x: 1245; y: 1514; angle: 5; period: 3.22; phase: 0.22; Art { source: "paper_lantern_2.svg" } }
    Sway { x: 1161; y: 1538; angle: 5; period: 3.44; phase: 0.44; Art { source: "paper_lantern.svg" } }
    Sway { x: 1084; y: 1545; angle: 5; period: 3.64; phase: 0.64; Art { source: "paper_lantern_3.svg" } }
    Sway { x: 1007; y: 1536; angle: 5; period: 3.84; phase: 0.84; Art { source: "paper_lantern_2.svg" } }
    Drift {
        x: 300; y: 1270; dx: 30; dy: -50; period: 6
        Pulse { amount: 0.2; period: 0.5; Art { source: "butterfly.svg" } }
    }
    Drift { x: 1040; y: 1000; dx: -24; dy: 30; period: 5; Art { source: "butterfly_2.svg" } }
}
