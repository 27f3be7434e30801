import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Kite Hill.
LevelView {
    Art { source: "backdrop.svg" }
    Drift {
        x: 420; y: 560; dx: 26; dy: -20; period: 6
        Sway { angle: 9; period: 3; Art { source: "far_kite.svg" } }
    }
    Drift {
        x: 560; y: 440; dx: -20; dy: 16; period: 7
        Sway { angle: 9; period: 3; phase: 0.4; Art { source: "far_kite_2.svg" } }
    }
    Travel { x: 60; y: 686; dx: 448; dy: -60; period: 5.1; phase: 0.26; Art { source: "gust.svg" } }
    Travel { x: 310; y: 808; dx: 416; dy: -60; period: 4.9; phase: 0.79; Art { source: "gust.svg" } }
    Travel { x: 560; y: 672; dx: 382; dy: -60; period: 5.3; phase: 0.43; Art { source: "gust.svg" } }
    Travel { y: 1195; dx: 384; dy: -260; period: 7.7; phase: 0.6; Art { source: "seed.svg" } }
    Travel { x: 175; y: 1350; dx: 345; dy: -260; period: 6.4; phase: 0.84; Art { source: "seed.svg" } }
    Travel { x: 350; y: 1204; dx: 359; dy: -260; period: 10; phase: 0.47; Art { source: "seed.svg" } }
    Travel { x: 525; y: 1435; dx: 378; dy: -260; period: 8.7; phase: 0.15; Art { source: "seed.svg" } }
    Travel { x: 700; y: 1354; dx: 409; dy: -260; period: 8.3; phase: 0.74; Art { source: "seed.svg" } }
    Actor {
        name: "kites"; x: 880; y: 1150
        Look {
            name: "stage_0"
            Art { source: "kites_0.svg" }
            Sway { y: -46; angle: 3.5; period: 3; Art { source: "kite.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "kites_0.svg" }
            Sway { y: -46; angle: 3.5; period: 3.3; phase: 0.3; Art { source: "kite_2.svg" } }
            Sway { y: -46; angle: 3.5; period: 3; Art { source: "kite.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "kites_2.svg" }
            Sway { y: -46; angle: 3.5; period: 3.6; phase: 0.6; Art { source: "kite_3.svg" } }
            Sway { y: -46; angle: 3.5; period: 3.3; phase: 0.3; Art { source: "kite_2.svg" } }
            Sway { y: -46; angle: 3.5; period: 3; Art { source: "kite.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "kites_3.svg" }
            Sway { y: -46; angle: 3.5; period: 3.8; phase: 0.8; Art { source: "kite_4.svg" } }
            Sway { y: -46; angle: 3.5; period: 3.6; phase: 0.6; Art { source: "kite_3.svg" } }
            Sway { y: -46; angle: 3.5; period: 3.3; phase: 0.3; Art { source: "kite_2.svg" } }
            Sway { y: -46; angle: 3.5; period: 3; Art { source: "kite.svg" } }
        }
    }
    Actor {
        name: "workshop"; x: 170; y: 1170
        Look { name: "stage_0"; Art { source: "workshop_0.svg" } }
        Look { name: "stage_1"; Art { source: "workshop_1.svg" } }
        Look { name: "stage_2"; Art { source: "workshop_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "workshop_3.svg" }
            Sway { x: -80; y: -392; angle: 8; period: 1.6; Art { source: "windsock.svg" } }
        }
    }
    Actor {
        name: "pinwheels"; x: 150; y: 1490
        Look {
            name: "stage_0"
            Art { source: "pinwheels_0.svg" }
            Spin { y: -96; period: 3; Art { source: "pinwheel.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "pinwheels_1.svg" }
            Spin { x: -36; y: -150; period: 3; Art { source: "pinwheel_2.svg" } }
            Spin { x: 48; y: -86; period: 2.4; Art { source: "pinwheel_3.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "pinwheels_2.svg" }
            Spin { y: -200; period: 3; Art { source: "pinwheel_4.svg" } }
            Spin { x: -76; y: -104; period: 2; Art { source: "pinwheel_5.svg" } }
            Spin { x: 74; y: -96; period: 2.4; Art { source: "pinwheel_6.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "pinwheels_3.svg" }
            Spin { y: -226; period: 4; Art { source: "pinwheel_7.svg" } }
            Spin { x: -92; y: -130; period: 2; Art { source: "pinwheel_5.svg" } }
            Spin { x: 92; y: -122; period: 2.4; Art { source: "pinwheel_8.svg" } }
            Spin { x: -40; y: -54; period: 1.6; Art { source: "pinwheel_9.svg" } }
            Spin { x: 42; y: -50; period: 1.8; Art { source: "pinwheel_10.svg" } }
        }
    }
    Actor {
        name: "reel"; x: 930; y: 1500
        Look { name: "stage_0"; Art { source: "reel_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "reel_1.svg" }
            Spin { y: -86; period: 9; Art { source: "reel.svg" } }
            Item { Art { source: "reel_stand.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "reel_2_2.svg" }
            Spin { y: -110; period: 9; Art { source: "reel_2.svg" } }
            Item { Art { source: "reel_stand_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "reel_3_2.svg" }
            Spin { y: -126; period: 9; Art { source: "reel_3.svg" } }
            Item { Art { source: "reel_stand_3.svg" } }
        }
    }
}
