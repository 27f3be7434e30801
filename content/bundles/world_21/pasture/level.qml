import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Thunder Pastures.
LevelView {
    Art { source: "backdrop.svg" }
    Pulse { x: 540; y: 662; amount: 0.14; period: 0.7; Art { source: "burner.svg" } }
    Travel { x: 230; y: 620; dx: 0; dy: 420; period: 15; phase: 0.2; Art { source: "passing.svg" } }
    Travel { x: 860; y: 560; dx: 0; dy: 420; period: 12; phase: 0.6; Art { source: "passing_2.svg" } }
    Actor {
        name: "mill"; x: 166; y: 1116
        Look {
            name: "stage_0"
            Art { source: "mill_0.svg" }
            Spin { y: -92; period: 10; Art { source: "sails.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "mill_1.svg" }
            Spin { y: -138; period: 10; Art { source: "sails_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "mill_2.svg" }
            Spin { y: -193; period: 10; Art { source: "sails_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "mill_3.svg" }
            Spin { y: -248; period: 10; Art { source: "sails_4.svg" } }
        }
    }
    Actor {
        name: "kennel"; x: 912; y: 1136
        Look { name: "stage_0"; Art { source: "kennel_0.svg" } }
        Look { name: "stage_1"; Art { source: "kennel_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "kennel_2.svg" }
            Pulse { y: -263; amount: 0.12; period: 1.5; Art { source: "rod.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "kennel_3.svg" }
            Pulse { y: -300; amount: 0.12; period: 1.5; Art { source: "rod.svg" } }
        }
    }
    Actor {
        name: "flock"; x: 140; y: 1476
        Look { name: "stage_0"; Drift { x: 10; dx: 0; dy: -10; period: 2.6; Art { source: "ewe.svg" } } }
        Look {
            name: "stage_1"
            Drift { x: -44; y: -50; dx: 0; dy: -10; period: 2.6; phase: 0.4; Art { source: "ewe_2.svg" } }
            Drift { x: 40; y: 6; dx: 0; dy: -10; period: 2.6; Art { source: "ewe_3.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "flock_2.svg" }
            Drift { x: 20; y: -120; dx: 0; dy: -10; period: 2.6; phase: 0.7; Art { source: "ewe_4.svg" } }
            Drift { x: -60; dx: 0; dy: -10; period: 2.6; phase: 0.4; Art { source: "ewe_5.svg" } }
            Drift { x: 70; y: 14; dx: 0; dy: -10; period: 2.6; Art { source: "ewe_6.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "flock_3.svg" }
            Drift { x: 10; y: -170; dx: 0; dy: -10; period: 2.6; phase: 0.7; Art { source: "ewe_7.svg" } }
            Drift { x: 24; y: -64; dx: 0; dy: -10; period: 2.6; phase: 0.2; Art { source: "ewe_8.svg" } }
            Drift { x: -72; y: 4; dx: 0; dy: -10; period: 2.6; phase: 0.4; Art { source: "ewe_2.svg" } }
            Drift { x: 76; y: 18; dx: 0; dy: -10; period: 2.6; Art { source: "ewe.svg" } }
        }
    }
    Actor {
        name: "lightning"; x: 945; y: 1478
        Look {
            name: "stage_0"
            Art { source: "lightning_0.svg" }
            Pulse { y: -98; amount: 0.1; period: 1.45; Art { source: "bolt.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "lightning_1.svg" }
            Pulse { x: -36; y: -119; amount: 0.1; period: 1.65; Art { source: "bolt_2.svg" } }
            Pulse { x: 44; y: -66; amount: 0.1; period: 1.45; Art { source: "bolt_3.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "lightning_2.svg" }
            Pulse { y: -181; amount: 0.1; period: 1.9; Art { source: "bolt_4.svg" } }
            Pulse { x: -76; y: -92; amount: 0.1; period: 1.55; Art { source: "bolt_5.svg" } }
            Pulse { x: 76; y: -105; amount: 0.1; period: 1.62; Art { source: "bolt_6.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "lightning_3.svg" }
            Pulse { x: -92; y: -49; amount: 0.1; period: 1.4; Art { source: "bolt_7.svg" } }
            Pulse { x: 88; y: -57; amount: 0.1; period: 1.43; Art { source: "bolt_8.svg" } }
        }
    }
}
