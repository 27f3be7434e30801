import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Sevenbridges.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 100; y: 1640; dx: 34; dy: 3; period: 4; Art { source: "ripple.svg" } }
    Drift { x: 960; y: 1660; dx: 34; dy: 3; period: 5; phase: 0.31; Art { source: "ripple.svg" } }
    Drift { x: 300; y: 1320; dx: 34; dy: 3; period: 6; phase: 0.62; Art { source: "ripple.svg" } }
    Drift { x: 420; y: 480; dx: 40; dy: -22; period: 5; Art { source: "gull.svg" } }
    Drift { x: 760; y: 430; dx: 70; dy: 0; period: 26; Art { source: "cloud.svg" } }
    Actor {
        name: "balconies"; x: 175; y: 1140
        Look { name: "stage_0"; Art { source: "balconies_0.svg" } }
        Look { name: "stage_1"; Art { source: "balconies_1.svg" } }
        Look { name: "stage_2"; Art { source: "balconies_2.svg" } }
        Look { name: "stage_3"; Art { source: "balconies_3.svg" } }
    }
    Actor {
        name: "clock"; x: 890; y: 1150
        Look { name: "stage_0"; Art { source: "clock_0.svg" } }
        Look { name: "stage_1"; Art { source: "clock_1.svg" } }
        Look { name: "stage_2"; Art { source: "clock_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "clock_3.svg" }
            Spin { y: -202; period: 20; Art { source: "clock-hand.svg" } }
            Sway { y: -328; angle: 9; period: 2.4; Art { source: "bell.svg" } }
        }
    }
    Actor {
        name: "market"; x: 170; y: 1490
        Look { name: "stage_0"; Drift { dx: 0; dy: -6; period: 3.6; Art { source: "market-boat.svg" } } }
        Look { name: "stage_1"; Drift { dx: 0; dy: -6; period: 3.6; Art { source: "market-boat_2.svg" } } }
        Look { name: "stage_2"; Drift { dx: 0; dy: -6; period: 3.6; Art { source: "market-boat_3.svg" } } }
        Look { name: "stage_3"; Drift { dx: 0; dy: -6; period: 3.6; Art { source: "market-boat_4.svg" } } }
    }
    Actor {
        name: "swan"; x: 925; y: 1500
        Look { name: "stage_0"; Drift { dx: -12; dy: -6; period: 4.2; phase: 0.4; Art { source: "swan.svg" } } }
        Look {
            name: "stage_1"
            Drift { dx: -10; dy: -5; period: 4.2; phase: 0.4; Art { source: "swan_2.svg" } }
        }
        Look {
            name: "stage_2"
            Drift { dx: -10; dy: -5; period: 4.2; phase: 0.4; Art { source: "swan_3.svg" } }
        }
        Look {
            name: "stage_3"
            Drift { dx: -10; dy: -5; period: 4.2; phase: 0.4; Art { source: "swan_4.svg" } }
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
