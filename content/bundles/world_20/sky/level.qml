import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The Other Bank.
LevelView {
    Art { source: "backdrop.svg" }
    Travel { x: 612; y: 490; dx: 23; dy: -99; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
    Travel { x: 612; y: 490; dx: 23; dy: -99; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
    Travel { x: 612; y: 490; dx: 23; dy: -99; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
    Pulse { x: 290; y: 640; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
    Pulse {
        x: 800; y: 600; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
        Art { source: "twinkle.svg" }
    }
    Drift { x: 780; y: 440; dx: 40; dy: -22; period: 5; Art { source: "gull.svg" } }
    Drift { x: 300; y: 450; dx: 40; dy: -22; period: 6; phase: 0.4; Art { source: "gull_2.svg" } }
    Actor {
        name: "loom"; x: 185; y: 1150
        Look { name: "stage_0"; Art { source: "loom_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "loom_1.svg" }
            Drift { x: -29; y: -128; dx: 58; dy: 0; period: 2; Art { source: "shuttle.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "loom_2.svg" }
            Drift { x: -43; y: -176; dx: 86; dy: 0; period: 2; Art { source: "shuttle.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "loom_3.svg" }
            Drift { x: -50; y: -216; dx: 100; dy: 0; period: 2; Art { source: "shuttle.svg" } }
        }
    }
    Actor {
        name: "landing"; x: 895; y: 1160
        Look {
            name: "stage_0"
            Art { source: "landing_0.svg" }
            Sway { x: 12; y: -168; angle: 9; period: 2.4; Art { source: "bell.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "landing_1.svg" }
            Sway { y: -146; angle: 9; period: 2.4; Art { source: "bell_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "landing_2.svg" }
            Sway { y: -210; angle: 9; period: 2.4; Art { source: "bell_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "landing_3.svg" }
            Sway { y: -240; angle: 9; period: 2.4; Art { source: "bell_4.svg" } }
        }
    }
    Actor {
        name: "nursery"; x: 170; y: 1490
        Look { name: "stage_0"; Art { source: "nursery_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "nursery_1.svg" }
            Sway { angle: 5; period: 3; Art { source: "cradle.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "nursery_2.svg" }
            Sway { x: -62; y: -6; angle: 5; period: 3; Art { source: "cradle_2.svg" } }
            Sway { x: 62; y: 4; angle: 5; period: 3; phase: 0.5; Art { source: "cradle_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "nursery_3.svg" }
            Sway { x: -62; y: -6; angle: 5; period: 3; Art { source: "cradle_2.svg" } }
            Sway { x: 62; y: 4; angle: 5; period: 3; phase: 0.5; Art { source: "cradle_3.svg" } }
            Drift { x: 70; y: -300; dx: -20; dy: -14; period: 4; Art { source: "cloudlet.svg" } }
        }
    }
    Actor {
        name: "rain_garden"; x: 925; y: 1500
        Look { name: "stage_0"; Art { source: "rain_garden_0.svg" } }
        Look { name: "stage_1"; Art { source: "rain_garden_1.svg" } }
        Look { name: "stage_2"; Art { source: "rain_garden_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "rain_garden_3.svg" }
            Sway { x: -84; y: -240; angle: 7; period: 3; Art { source: "can.svg" } }
            Travel { x: -6; y: -250; dx: 8; dy: 50; period: 1.2; phase: 0.4; Art { source: "drip.svg" } }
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
