import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Willow Ferry.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 330; y: 470; dx: 90; dy: 0; period: 30; Art { source: "cloud.svg" } }
    Drift { x: 620; y: 590; dx: -70; dy: 0; period: 26; Art { source: "cloud_2.svg" } }
    Travel { x: 330; y: 1019; dx: 28; dy: 60; period: 5.7; phase: 0.26; Art { source: "ripple.svg" } }
    Travel { x: 416; y: 1178; dx: -4; dy: 60; period: 5.5; phase: 0.79; Art { source: "ripple.svg" } }
    Travel { x: 502; y: 1001; dx: -38; dy: 60; period: 5.9; phase: 0.43; Art { source: "ripple.svg" } }
    Travel { x: 588; y: 1295; dx: -40; dy: 60; period: 5; phase: 0.72; Art { source: "ripple.svg" } }
    Travel { x: 674; y: 1061; dx: 36; dy: 60; period: 6; phase: 0.03; Art { source: "ripple.svg" } }
    Travel { x: 760; y: 971; dx: 3; dy: 60; period: 6.1; phase: 0.38; Art { source: "ripple.svg" } }
    Travel { x: 330; y: 1690; dx: 420; dy: 10; period: 13; Art { source: "fish.svg" } }
    Actor {
        name: "mill"; x: 140; y: 1066
        Look {
            name: "stage_0"
            Art { source: "mill_0.svg" }
            Spin { x: 70; y: -44; period: 9; Art { source: "mill_wheel.svg" } }
            Item { x: 70; y: 4; Art { source: "foam.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "mill_1.svg" }
            Spin { x: 80; y: -36; period: 9; Art { source: "mill_wheel_2.svg" } }
            Item { x: 80; y: 22; Art { source: "foam_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "mill_2.svg" }
            Spin { x: 90; y: -42; period: 9; Art { source: "mill_wheel_3.svg" } }
            Item { x: 90; y: 28; Art { source: "foam_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "mill_3.svg" }
            Travel { x: 26; y: -320; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 26; y: -320; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 26; y: -320; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
            Spin { x: 96; y: -54; period: 9; Art { source: "mill_wheel_4.svg" } }
            Item { x: 96; y: 34; Art { source: "foam_4.svg" } }
        }
    }
    Actor {
        name: "landing"; x: 885; y: 1120
        Look { name: "stage_0"; Art { source: "landing_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "landing_1.svg" }
            Sway { x: -68; y: -174; angle: 6; period: 2.8; Art { source: "lamp.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "landing_2.svg" }
            Sway { x: -124; y: -164; angle: 6; period: 2.8; Art { source: "lamp.svg" } }
            Drift { x: -30; y: 96; dx: 0; dy: -6; period: 2.4; Art { source: "duck.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "landing_3.svg" }
            Sway { x: -162; y: -164; angle: 6; period: 2.8; Art { source: "lamp.svg" } }
            Drift { x: -30; y: 96; dx: 0; dy: -6; period: 2.4; Art { source: "duck_2.svg" } }
        }
    }
    Actor {
        name: "lilies"; x: 160; y: 1490
        Look { name: "stage_0"; Art { source: "lilies_0.svg" } }
        Look { name: "stage_1"; Art { source: "lilies_1.svg" } }
        Look { name: "stage_2"; Art { source: "lilies_2.svg" } }
        Look { name: "stage_3"; Art { source: "lilies_3.svg" } }
    }
    Actor {
        name: "ducks"; x: 915; y: 1510
        Look { name: "stage_0"; Drift { dx: 0; dy: -6; period: 2.4; Art { source: "duck_3.svg" } } }
        Look {
            name: "stage_1"
            Drift { x: -10; y: -20; dx: 0; dy: -6; period: 2.4; Art { source: "duck_4.svg" } }
            Drift { x: 76; y: 30; dx: 0; dy: -6; period: 2.4; phase: 0.4; Art { source: "duck_5.svg" } }
        }
        Look {
            name: "stage_2"
            Drift { x: -10; y: -50; dx: 0; dy: -6; period: 2.4; Art { source: "duck_6.svg" } }
            Drift { x: 90; y: -6; dx: 0; dy: -6; period: 2.4; phase: 0.3; Art { source: "duck_5.svg" } }
            Drift { x: 20; y: 36; dx: 0; dy: -6; period: 2.4; phase: 0.6; Art { source: "duck_5.svg" } }
            Drift { x: -64; y: 40; dx: 0; dy: -6; period: 2.4; phase: 0.9; Art { source: "duck_5.svg" } }
        }
        Look {
            name: "stage_3"
            Drift { x: 50; y: -140; dx: 0; dy: -6; period: 2.4; phase: 0.5; Art { source: "duck_7.svg" } }
            Drift { x: -30; y: -24; dx: 0; dy: -6; period: 2.4; Art { source: "duck_6.svg" } }
            Drift { x: 96; dx: 0; dy: -6; period: 2.4; phase: 0.3; Art { source: "duck_5.svg" } }
            Drift { x: 46; y: 50; dx: 0; dy: -6; period: 2.4; phase: 0.6; Art { source: "duck_5.svg" } }
            Drift { x: -44; y: 60; dx: 0; dy: -6; period: 2.4; phase: 0.9; Art { source: "duck_5.svg" } }
        }
    }
}
