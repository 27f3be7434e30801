import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The Pillow Clouds.
LevelView {
    Art { source: "backdrop.svg" }
    Sway { x: 250; y: 470; angle: 3; period: 5.3; phase: 0.28; Art { source: "star.svg" } }
    Sway { x: 840; y: 430; angle: 3; period: 5.6; phase: 0.93; Art { source: "star_2.svg" } }
    Sway { x: 780; y: 640; angle: 3; period: 4.9; phase: 0.87; Art { source: "star_3.svg" } }
    Drift { x: 250; y: 720; dx: 60; dy: 0; period: 20; Art { source: "cloud.svg" } }
    Actor {
        name: "mobile"; x: 185; y: 1130
        Look {
            name: "stage_0"
            Art { source: "mobile_0.svg" }
            Sway { x: 21; y: -136; angle: 5; period: 4; Art { source: "mobile.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "mobile_1.svg" }
            Sway { x: 20; y: -220; angle: 5; period: 4; Art { source: "mobile_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "mobile_2_2.svg" }
            Sway { x: 20; y: -280; angle: 5; period: 4; Art { source: "mobile_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "mobile_3_2.svg" }
            Sway { x: 20; y: -330; angle: 5; period: 4; Art { source: "mobile_4.svg" } }
        }
    }
    Actor {
        name: "bed"; x: 895; y: 1150
        Look {
            name: "stage_0"
            Art { source: "bed_0.svg" }
            Sway { y: -84; angle: 3; period: 3; Art { source: "hammock.svg" } }
        }
        Look { name: "stage_1"; Art { source: "bed_1.svg" } }
        Look { name: "stage_2"; Art { source: "bed_2.svg" } }
        Look { name: "stage_3"; Art { source: "bed_3.svg" } }
    }
    Actor {
        name: "fort"; x: 150; y: 1480
        Look { name: "stage_0"; Art { source: "fort_0.svg" } }
        Look { name: "stage_1"; Art { source: "fort_1.svg" } }
        Look { name: "stage_2"; Art { source: "fort_2.svg" } }
        Look { name: "stage_3"; Art { source: "fort_3.svg" } }
    }
    Actor {
        name: "sheep"; x: 925; y: 1490
        Look { name: "stage_0"; Art { source: "sheep_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "sheep_1.svg" }
            Drift { x: 4; y: -76; dx: -18; dy: -34; period: 2.2; Art { source: "sheep.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "sheep_2_2.svg" }
            Drift { x: -10; y: -84; dx: -18; dy: -34; period: 2.2; Art { source: "sheep_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "sheep_3_2.svg" }
            Drift { y: -140; dx: -18; dy: -34; period: 2.2; Art { source: "sheep_2.svg" } }
            Drift { x: 96; y: -108; dx: -18; dy: -34; period: 2.2; phase: 0.4; Art { source: "sheep_3.svg" } }
            Pulse { x: -96; y: -170; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
        }
    }
}
