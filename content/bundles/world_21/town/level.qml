import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Stairwick.
LevelView {
    Art { source: "backdrop.svg" }
    Sway { x: 146; y: 765; angle: 7; period: 2.2; Art { source: "washing.svg" } }
    Sway { x: 263; y: 782; angle: 7; period: 2.5; phase: 0.3; Art { source: "washing_2.svg" } }
    Sway { x: 379; y: 790; angle: 7; period: 2.8; phase: 0.6; Art { source: "washing_3.svg" } }
    Sway { x: 495; y: 789; angle: 7; period: 2.2; phase: 0.9; Art { source: "washing_4.svg" } }
    Sway { x: 611; y: 778; angle: 7; period: 2.5; phase: 0.2; Art { source: "washing_5.svg" } }
    Sway { x: 184; y: 579; angle: 7; period: 2.2; Art { source: "washing_4.svg" } }
    Sway { x: 338; y: 586; angle: 7; period: 2.5; phase: 0.3; Art { source: "washing_5.svg" } }
    Sway { x: 492; y: 578; angle: 7; period: 2.8; phase: 0.6; Art { source: "washing_6.svg" } }
    Sway { x: 642; y: 555; angle: 7; period: 2.2; phase: 0.9; Art { source: "washing_7.svg" } }
    Sway { x: 792; y: 518; angle: 7; period: 2.5; phase: 0.2; Art { source: "washing.svg" } }
    Actor {
        name: "lines"; x: 176; y: 1180
        Look {
            name: "stage_0"
            Art { source: "lines_0.svg" }
            Sway { y: -100; angle: 2; period: 2; Art { source: "row.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "lines_1.svg" }
            Sway { y: -132; angle: 2; period: 2; Art { source: "row_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "lines_2.svg" }
            Sway { y: -212; angle: 2; period: 2; Art { source: "row_3.svg" } }
            Sway { y: -120; angle: 2; period: 2.4; Art { source: "row_4.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "lines_3.svg" }
            Sway { y: -292; angle: 2; period: 2; Art { source: "row_5.svg" } }
            Sway { y: -200; angle: 2; period: 2.4; Art { source: "row_6.svg" } }
            Sway { y: -108; angle: 2; period: 2.8; Art { source: "row_7.svg" } }
        }
    }
    Actor {
        name: "lift"; x: 890; y: 1190
        Look {
            name: "stage_0"
            Art { source: "lift_0.svg" }
            Drift { x: -61; y: -87; dx: 0; dy: -21; period: 4; Art { source: "basket.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "lift_1.svg" }
            Drift { x: -56; y: -118; dx: 0; dy: -34; period: 4; Art { source: "basket_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "lift_2.svg" }
            Drift { x: -56; y: -156; dx: 0; dy: -48; period: 4; Art { source: "basket_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "lift_3.svg" }
            Drift { x: -56; y: -190; dx: 0; dy: -61; period: 4; Art { source: "basket_4.svg" } }
        }
    }
    Actor {
        name: "tub"; x: 156; y: 1490
        Look {
            name: "stage_0"
            Art { source: "tub_0.svg" }
            Travel { x: -36; y: -98; dx: -36; dy: -153; period: 4; phase: 0.15; Art { source: "bubble.svg" } }
            Travel { x: 11; y: -98; dx: 11; dy: -153; period: 4; phase: 0.5; Art { source: "bubble_2.svg" } }
            Travel { x: 42; y: -98; dx: 42; dy: -153; period: 4; phase: 0.8; Art { source: "bubble_3.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "tub_1.svg" }
            Travel { x: -26; y: -100; dx: -26; dy: -110; period: 4; phase: 0.15; Art { source: "bubble_4.svg" } }
            Travel { x: 8; y: -100; dx: 8; dy: -110; period: 4; phase: 0.5; Art { source: "bubble_5.svg" } }
            Travel { x: 30; y: -100; dx: 30; dy: -110; period: 4; phase: 0.8; Art { source: "bubble_6.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "tub_2.svg" }
            Spin { x: 88; y: -170; period: 4; Art { source: "mangle.svg" } }
            Travel { x: -56; y: -100; dx: -26; dy: -110; period: 4; phase: 0.15; Art { source: "bubble_4.svg" } }
            Travel { x: -22; y: -100; dx: 8; dy: -110; period: 4; phase: 0.5; Art { source: "bubble_5.svg" } }
            Travel { y: -100; dx: 30; dy: -110; period: 4; phase: 0.8; Art { source: "bubble_6.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "tub_3.svg" }
            Travel { x: -76; y: -200; dx: -26; dy: -110; period: 4; phase: 0.15; Art { source: "bubble_4.svg" } }
            Travel { x: -42; y: -200; dx: 8; dy: -110; period: 4; phase: 0.5; Art { source: "bubble_5.svg" } }
            Travel { x: -20; y: -200; dx: 30; dy: -110; period: 4; phase: 0.8; Art { source: "bubble_6.svg" } }
        }
    }
    Actor {
        name: "geraniums"; x: 926; y: 1510
        Look { name: "stage_0"; Art { source: "geraniums_0.svg" } }
        Look { name: "stage_1"; Art { source: "geraniums_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "geraniums_2.svg" }
            Drift { x: -50; y: -200; dx: 20; dy: -20; period: 3; Art { source: "butterfly.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "geraniums_3.svg" }
            Drift { x: -50; y: -200; dx: 20; dy: -20; period: 3; Art { source: "butterfly.svg" } }
        }
    }
}
