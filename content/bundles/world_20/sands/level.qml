import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Thirsty Sands.
LevelView {
    Art { source: "backdrop.svg" }
    Travel { x: 60; y: 1260; dx: 280; dy: 10; period: 8; phase: 0.4; Art { source: "tumbleweed.svg" } }
    Drift { x: 830; y: 400; dx: 70; dy: 0; period: 26; Art { source: "cloud.svg" } }
    Actor {
        name: "palms"; x: 185; y: 1150
        Look { name: "stage_0"; Art { source: "palms_0.svg" } }
        Look { name: "stage_1"; Art { source: "palms_1.svg" } }
        Look { name: "stage_2"; Art { source: "palms_2.svg" } }
        Look { name: "stage_3"; Art { source: "palms_3.svg" } }
    }
    Actor {
        name: "tent"; x: 890; y: 1160
        Look { name: "stage_0"; Art { source: "tent_0.svg" } }
        Look { name: "stage_1"; Art { source: "tent_1.svg" } }
        Look { name: "stage_2"; Art { source: "tent_2.svg" } }
        Look { name: "stage_3"; Art { source: "tent_3.svg" } }
    }
    Actor {
        name: "jars"; x: 170; y: 1490
        Look { name: "stage_0"; Art { source: "jars_0.svg" } }
        Look { name: "stage_1"; Art { source: "jars_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "jars_2.svg" }
            Spin { y: -120; period: 14; Art { source: "jar-wheel.svg" } }
            Item { y: 4; Art { source: "trough.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "jars_3.svg" }
            Spin { y: -148; period: 14; Art { source: "jar-wheel_2.svg" } }
            Item { y: 4; Art { source: "trough_2.svg" } }
        }
    }
    Actor {
        name: "cacti"; x: 925; y: 1500
        Look { name: "stage_0"; Art { source: "cacti_0.svg" } }
        Look { name: "stage_1"; Art { source: "cacti_1.svg" } }
        Look { name: "stage_2"; Art { source: "cacti_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "cacti_3.svg" }
            Drift { x: 70; y: -260; dx: 26; dy: 16; period: 3; Art { source: "butterfly.svg" } }
        }
    }
    CutSceneActor {
        objectName: "drizzle"; x: 310; y: 1665
        animator: PuppetAnimator { id: drizzleMoves; figure: drizzleFigure }
        Puppet {
            id: drizzleFigure; size: 0.38; neck: -110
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
