import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Otter's Spring.
LevelView {
    Art { source: "backdrop.svg" }
    Travel { x: 492; y: 616; dx: 0; dy: 300; period: 1.6; Art { source: "streak.svg" } }
    Travel { x: 573; y: 616; dx: 0; dy: 300; period: 1.6; phase: 0.35; Art { source: "streak.svg" } }
    Travel { x: 535; y: 616; dx: 0; dy: 300; period: 1.6; phase: 0.7; Art { source: "streak.svg" } }
    Drift { x: 120; y: 1310; dx: 34; dy: 3; period: 4; Art { source: "ripple.svg" } }
    Drift { x: 960; y: 1640; dx: 34; dy: 3; period: 5; phase: 0.31; Art { source: "ripple.svg" } }
    Drift { x: 170; y: 1690; dx: 34; dy: 3; period: 6; phase: 0.62; Art { source: "ripple.svg" } }
    Drift { x: 820; y: 400; dx: 70; dy: 0; period: 26; Art { source: "cloud.svg" } }
    Drift { x: 660; y: 470; dx: 40; dy: -22; period: 5; Art { source: "gull.svg" } }
    Drift { x: 760; y: 520; dx: 40; dy: -22; period: 6; phase: 0.4; Art { source: "gull_2.svg" } }
    Actor {
        name: "fountain"; x: 185; y: 1150
        Look { name: "stage_0"; Art { source: "fountain_0.svg" } }
        Look { name: "stage_1"; Art { source: "fountain_1.svg" } }
        Look { name: "stage_2"; Art { source: "fountain_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "fountain_3.svg" }
            Drift { y: -254; dx: 0; dy: -12; period: 4; Art { source: "drop.svg" } }
            Pulse { x: -80; y: -200; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 90; y: -150; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "holt"; x: 895; y: 1160
        Look { name: "stage_0"; Art { source: "holt_0.svg" } }
        Look { name: "stage_1"; Art { source: "holt_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "holt_2.svg" }
            Travel { x: 50; y: -240; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 50; y: -240; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 50; y: -240; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "holt_3.svg" }
            Travel { x: 84; y: -296; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 84; y: -296; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 84; y: -296; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    Actor {
        name: "ferry"; x: 170; y: 1490
        Look { name: "stage_0"; Drift { dx: 0; dy: -7; period: 3.4; Art { source: "ferry.svg" } } }
        Look { name: "stage_1"; Drift { dx: 0; dy: -7; period: 3.4; Art { source: "ferry_2.svg" } } }
        Look { name: "stage_2"; Drift { dx: 0; dy: -7; period: 3.4; Art { source: "ferry_3.svg" } } }
        Look { name: "stage_3"; Drift { dx: 0; dy: -7; period: 3.4; Art { source: "ferry_4.svg" } } }
    }
    Actor {
        name: "ducks"; x: 915; y: 1490
        Look { name: "stage_0"; Drift { dx: -11; dy: -4; period: 3; Art { source: "duck.svg" } } }
        Look {
            name: "stage_1"
            Drift { x: -40; dx: -10; dy: -4; period: 3; Art { source: "duck_2.svg" } }
            Drift { x: 44; y: 14; dx: -10; dy: -4; period: 3; phase: 0.2; Art { source: "duck_3.svg" } }
            Drift { x: 98; y: 24; dx: -10; dy: -4; period: 3; phase: 0.4; Art { source: "duck_3.svg" } }
        }
        Look {
            name: "stage_2"
            Drift { x: 74; y: -40; dx: -10; dy: -4; period: 3; phase: 0.5; Art { source: "duck_4.svg" } }
            Drift { x: -40; dx: -10; dy: -4; period: 3; Art { source: "duck_2.svg" } }
            Drift { x: 44; y: 14; dx: -10; dy: -4; period: 3; phase: 0.2; Art { source: "duck_3.svg" } }
            Drift { x: 98; y: 24; dx: -10; dy: -4; period: 3; phase: 0.4; Art { source: "duck_3.svg" } }
            Drift { x: 8; y: 54; dx: -10; dy: -4; period: 3; phase: 0.6; Art { source: "duck_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "ducks_3.svg" }
            Drift { x: -74; y: -40; dx: -10; dy: -4; period: 3; phase: 0.5; Art { source: "duck_4.svg" } }
            Drift { x: -40; dx: -10; dy: -4; period: 3; Art { source: "duck_2.svg" } }
            Drift { x: 44; y: 14; dx: -10; dy: -4; period: 3; phase: 0.2; Art { source: "duck_3.svg" } }
            Drift { x: 98; y: 24; dx: -10; dy: -4; period: 3; phase: 0.4; Art { source: "duck_3.svg" } }
            Drift { x: 8; y: 54; dx: -10; dy: -4; period: 3; phase: 0.6; Art { source: "duck_3.svg" } }
            Drift { x: -56; y: 60; dx: -10; dy: -4; period: 3; phase: 0.8; Art { source: "duck_3.svg" } }
            Drift { x: 66; y: 68; dx: -10; dy: -4; period: 3; phase: 0.1; Art { source: "duck_3.svg" } }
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
