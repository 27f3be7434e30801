import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Gullhaven.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 400; y: 560; dx: 40; dy: -22; period: 5; Art { source: "gull.svg" } }
    Drift { x: 560; y: 480; dx: 40; dy: -22; period: 6; phase: 0.4; Art { source: "gull_2.svg" } }
    Drift { x: 300; y: 480; dx: 40; dy: -22; period: 7; phase: 0.8; Art { source: "gull_3.svg" } }
    Travel { x: 60; y: 407; dx: -102; dy: 520; period: 1.7; phase: 0.26; Art { source: "rain.svg" } }
    Travel { x: 209; y: 696; dx: -134; dy: 520; period: 1.6; phase: 0.79; Art { source: "rain.svg" } }
    Travel { x: 357; y: 375; dx: -168; dy: 520; period: 1.8; phase: 0.43; Art { source: "rain.svg" } }
    Travel { x: 506; y: 910; dx: -170; dy: 520; period: 1.5; phase: 0.72; Art { source: "rain.svg" } }
    Travel { x: 654; y: 483; dx: -94; dy: 520; period: 1.8; phase: 0.03; Art { source: "rain.svg" } }
    Travel { x: 803; y: 320; dx: -127; dy: 520; period: 1.8; phase: 0.38; Art { source: "rain.svg" } }
    Travel { x: 951; y: 473; dx: -136; dy: 520; period: 1.2; phase: 0.22; Art { source: "rain.svg" } }
    Travel { x: 1100; y: 650; dx: -130; dy: 520; period: 1.4; phase: 0.23; Art { source: "rain.svg" } }
    Actor {
        name: "ship"; x: 200; y: 1120
        Look { name: "stage_0"; Art { source: "ship_0.svg" } }
        Look { name: "stage_1"; Drift { dx: 0; dy: -8; period: 4; Art { source: "ship.svg" } } }
        Look { name: "stage_2"; Drift { dx: 0; dy: -8; period: 4; Art { source: "ship_2.svg" } } }
        Look { name: "stage_3"; Drift { dx: 0; dy: -8; period: 4; Art { source: "ship_3.svg" } } }
    }
    Actor {
        name: "lighthouse"; x: 890; y: 1160
        Look {
            name: "stage_0"
            Art { source: "lighthouse_0.svg" }
            Pulse { y: -128; amount: 0.1; period: 1; Art { source: "flame.svg" } }
        }
        Look { name: "stage_1"; Art { source: "lighthouse_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "lighthouse_2.svg" }
            Sway { x: -24; y: -310; angle: 9; period: 7; Art { source: "beam.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "lighthouse_3.svg" }
            Sway { x: -24; y: -390; angle: 9; period: 7; Art { source: "beam.svg" } }
        }
    }
    Actor {
        name: "buoy"; x: 925; y: 1500
        Look {
            name: "stage_0"
            Sway { angle: 5; period: 3.4; Art { source: "buoy.svg" } }
            Item { Art { source: "wash.svg" } }
        }
        Look {
            name: "stage_1"
            Sway { angle: 5; period: 3.4; Art { source: "buoy_2.svg" } }
            Item { Art { source: "wash_2.svg" } }
        }
        Look {
            name: "stage_2"
            Sway { angle: 5; period: 3.4; Art { source: "buoy_3.svg" } }
            Item { Art { source: "wash_3.svg" } }
        }
        Look {
            name: "stage_3"
            Sway { angle: 5; period: 3.4; Art { source: "buoy_4.svg" } }
            Item { Art { source: "wash_4.svg" } }
        }
    }
    Actor {
        name: "soup"; x: 160; y: 1570
        Look {
            name: "stage_0"
            Art { source: "soup_0.svg" }
            Travel { y: -100; dx: 18; dy: -77; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { y: -100; dx: 18; dy: -77; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { y: -100; dx: 18; dy: -77; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "soup_1.svg" }
            Travel { y: -130; dx: 18; dy: -77; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { y: -130; dx: 18; dy: -77; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { y: -130; dx: 18; dy: -77; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "soup_2.svg" }
            Travel { x: -30; y: -170; dx: 18; dy: -77; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: -30; y: -170; dx: 18; dy: -77; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: -30; y: -170; dx: 18; dy: -77; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "soup_3.svg" }
            Travel { x: -50; y: -176; dx: 18; dy: -77; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: -50; y: -176; dx: 18; dy: -77; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: -50; y: -176; dx: 18; dy: -77; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    CutSceneActor {
        objectName: "drizzle"; x: 300; y: 1650
        animator: PuppetAnimator { id: drizzleMoves; figure: drizzleFigure }
        Puppet {
            id: drizzleFigure; size: 0.44; neck: -110
            ground: Art { source: "drizzle_ground.svg" }
            head: Art { source: "drizzle_head.svg" }
            eyesOpen: Art { source: "drizzle_eyes_open.svg" }
            eyesShut: Art { source: "drizzle_eyes_shut.svg" }
            eyesHappy: Art { source: "drizzle_eyes_happy.svg" }
            mouthShut: Art { source: "drizzle_mouth_shut.svg" }
            mouthOpen: Art { source: "drizzle_mouth_open.svg" }
        }
        ScenePrayer {
            animator: drizzleMoves
            prayingStates: drizzleMoves.prayingStates
            idleStates: drizzleMoves.idleStates
        }
    }
}
