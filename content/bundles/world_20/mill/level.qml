import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Millbrook.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 760; y: 1270; dx: 34; dy: 3; period: 4; Art { source: "ripple.svg" } }
    Travel { x: 700; y: 850; dx: 12; dy: 120; period: 1.1; Art { source: "streak.svg" } }
    Travel { x: 716; y: 850; dx: 12; dy: 120; period: 1.1; phase: 0.5; Art { source: "streak.svg" } }
    Drift { x: 360; y: 420; dx: 70; dy: 0; period: 26; Art { source: "cloud.svg" } }
    Actor {
        name: "dovecote"; x: 185; y: 1150
        Look { name: "stage_0"; Art { source: "dovecote_0.svg" } }
        Look { name: "stage_1"; Art { source: "dovecote_1.svg" } }
        Look { name: "stage_2"; Art { source: "dovecote_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "dovecote_3.svg" }
            Drift { x: 110; y: -330; dx: -24; dy: -14; period: 4; Art { source: "dove.svg" } }
        }
    }
    Actor {
        name: "watermill"; x: 905; y: 1170
        Look {
            name: "stage_0"
            Art { source: "watermill_0.svg" }
            Spin { y: -67; period: 7; Art { source: "wheel.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "watermill_1.svg" }
            Spin { x: -58; y: -22; period: 9; Art { source: "wheel_2.svg" } }
            Item { x: -58; y: 34; Art { source: "foam.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "watermill_2.svg" }
            Spin { x: -66; y: -38; period: 9; Art { source: "wheel_3.svg" } }
            Item { x: -66; y: 34; Art { source: "foam_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "watermill_3.svg" }
            Spin { x: -74; y: -58; period: 9; Art { source: "wheel_4.svg" } }
            Item { x: -74; y: 34; Art { source: "foam_3.svg" } }
        }
    }
    Actor {
        name: "oven"; x: 170; y: 1490
        Look { name: "stage_0"; Art { source: "oven_0.svg" } }
        Look { name: "stage_1"; Art { source: "oven_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "oven_2.svg" }
            Travel { x: 36; y: -206; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 36; y: -206; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 36; y: -206; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "oven_3.svg" }
            Travel { x: 36; y: -206; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 36; y: -206; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 36; y: -206; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    Actor {
        name: "sunflowers"; x: 935; y: 1510
        Look {
            name: "stage_0"
            Art { source: "sunflowers_0.svg" }
            Sway { angle: 3; period: 3.4; Art { source: "sunflower.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "sunflowers_1.svg" }
            Sway { x: -30; angle: 3; period: 3.4; Art { source: "sunflower_2.svg" } }
            Sway { x: 36; y: 4; angle: 3; period: 3.4; phase: 0.3; Art { source: "sunflower_3.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "sunflowers_2.svg" }
            Sway { y: -6; angle: 3; period: 3.4; Art { source: "sunflower_4.svg" } }
            Sway { x: -64; y: 2; angle: 3; period: 3.4; phase: 0.3; Art { source: "sunflower_2.svg" } }
            Sway { x: 62; y: 4; angle: 3; period: 3.4; phase: 0.6; Art { source: "sunflower_5.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "sunflowers_3.svg" }
            Sway { x: -44; y: -8; angle: 3; period: 3.4; Art { source: "sunflower_6.svg" } }
            Sway { x: 50; y: -8; angle: 3; period: 3.4; phase: 0.3; Art { source: "sunflower_7.svg" } }
            Sway { x: -100; y: 4; angle: 3; period: 3.4; phase: 0.6; Art { source: "sunflower_8.svg" } }
            Sway { x: 104; y: 4; angle: 3; period: 3.4; phase: 0.9; Art { source: "sunflower_9.svg" } }
            Sway { y: 8; angle: 3; period: 3.4; phase: 0.2; Art { source: "sunflower_10.svg" } }
            Drift { x: -100; y: -250; dx: 40; dy: 16; period: 3; Art { source: "bee.svg" } }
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
