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
    Actor {
        name: "scene"
        Look { name: "none" }
        Look {
            name: "rain"
            Art { source: "rain.svg" }
            Travel { x: 50; y: 564; dx: -2; dy: 380; period: 1.4; phase: 0.26; Art { source: "raindrops.svg" } }
            Travel { x: 125; y: 871; dx: -34; dy: 380; period: 1.3; phase: 0.79; Art { source: "raindrops.svg" } }
            Travel { x: 201; y: 530; dx: -68; dy: 380; period: 1.4; phase: 0.43; Art { source: "raindrops.svg" } }
            Travel { x: 276; y: 1098; dx: -70; dy: 380; period: 1.2; phase: 0.72; Art { source: "raindrops.svg" } }
            Travel { x: 352; y: 644; dx: 6; dy: 380; period: 1.4; phase: 0.03; Art { source: "raindrops.svg" } }
            Travel { x: 427; y: 472; dx: -27; dy: 380; period: 1.5; phase: 0.38; Art { source: "raindrops.svg" } }
            Travel { x: 502; y: 634; dx: -36; dy: 380; period: 1; phase: 0.22; Art { source: "raindrops.svg" } }
            Travel { x: 578; y: 822; dx: -30; dy: 380; period: 1.1; phase: 0.23; Art { source: "raindrops.svg" } }
            Travel { x: 653; y: 636; dx: -33; dy: 380; period: 1.1; phase: 0.02; Art { source: "raindrops.svg" } }
            Travel { x: 728; y: 1162; dx: -25; dy: 380; period: 1.3; phase: 0.19; Art { source: "raindrops.svg" } }
            Travel { x: 804; y: 1294; dx: -1; dy: 380; period: 1; phase: 0.33; Art { source: "raindrops.svg" } }
            Travel { x: 879; y: 1063; dx: -13; dy: 380; period: 1.5; phase: 0.42; Art { source: "raindrops.svg" } }
            Travel { x: 955; y: 1156; dx: -16; dy: 380; period: 1.1; phase: 0.59; Art { source: "raindrops.svg" } }
            Travel { x: 1030; y: 1200; dx: -2; dy: 380; period: 1.2; phase: 0.59; Art { source: "raindrops.svg" } }
        }
    }
}
