import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Pearl Gardens.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 490; y: 620; dx: 40; dy: -22; period: 12; Art { source: "whale.svg" } }
    Drift { x: 380; y: 830; dx: 90; dy: -14; period: 9; Art { source: "school.svg" } }
    Sway { x: 10; y: 2050; angle: 3; period: 6; phase: 0.2; Art { source: "kelp.svg" } }
    Sway { x: 1080; y: 2060; angle: 3; period: 6; phase: 0.7; Art { source: "kelp.svg" } }
    Travel { x: 40; y: 907; dx: 28; dy: -420; period: 9.1; phase: 0.26; Art { source: "bubble.svg" } }
    Travel { x: 165; y: 1196; dx: -4; dy: -420; period: 8.7; phase: 0.79; Art { source: "bubble.svg" } }
    Travel { x: 290; y: 875; dx: -38; dy: -420; period: 9.4; phase: 0.43; Art { source: "bubble.svg" } }
    Travel { x: 415; y: 1410; dx: -40; dy: -420; period: 8; phase: 0.72; Art { source: "bubble.svg" } }
    Travel { x: 540; y: 983; dx: 36; dy: -420; period: 9.6; phase: 0.03; Art { source: "bubble.svg" } }
    Travel { x: 665; y: 820; dx: 3; dy: -420; period: 9.8; phase: 0.38; Art { source: "bubble.svg" } }
    Travel { x: 790; y: 973; dx: -6; dy: -420; period: 6.5; phase: 0.22; Art { source: "bubble.svg" } }
    Travel { x: 915; y: 1150; dx: 0; dy: -420; period: 7.2; phase: 0.23; Art { source: "bubble.svg" } }
    Travel { x: 1040; y: 975; dx: -3; dy: -420; period: 7.4; phase: 0.02; Art { source: "bubble.svg" } }
    Actor {
        name: "jellyfish"; x: 185; y: 1150
        Look {
            name: "stage_0"
            Art { source: "jellyfish_0.svg" }
            Drift { y: -100; dx: 0; dy: -22; period: 3.5; Art { source: "jellyfish.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "jellyfish_1.svg" }
            Drift { x: -34; y: -170; dx: 0; dy: -22; period: 3.5; Art { source: "jellyfish_2.svg" } }
            Drift { x: 56; y: -110; dx: 0; dy: -22; period: 4; phase: 0.3; Art { source: "jellyfish_3.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "jellyfish_2_2.svg" }
            Drift { y: -220; dx: 0; dy: -22; period: 3.5; Art { source: "jellyfish_4.svg" } }
            Drift { x: 80; y: -130; dx: 0; dy: -22; period: 4; phase: 0.3; Art { source: "jellyfish_5.svg" } }
            Drift { x: -80; y: -130; dx: 0; dy: -22; period: 4.5; phase: 0.6; Art { source: "jellyfish_6.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "jellyfish_3_2.svg" }
            Drift { y: -210; dx: 0; dy: -22; period: 3.5; Art { source: "jellyfish_7.svg" } }
            Drift { x: 104; y: -130; dx: 0; dy: -22; period: 4; phase: 0.3; Art { source: "jellyfish_8.svg" } }
            Drift { x: -104; y: -140; dx: 0; dy: -22; period: 4.5; phase: 0.6; Art { source: "jellyfish_9.svg" } }
            Drift { x: 90; y: -310; dx: 0; dy: -22; period: 5; phase: 0.9; Art { source: "jellyfish_10.svg" } }
            Drift { x: -84; y: -320; dx: 0; dy: -22; period: 5.5; phase: 0.2; Art { source: "jellyfish_11.svg" } }
        }
    }
    Actor {
        name: "palace"; x: 895; y: 1160
        Look { name: "stage_0"; Art { source: "palace_0.svg" } }
        Look { name: "stage_1"; Art { source: "palace_1.svg" } }
        Look { name: "stage_2"; Art { source: "palace_2.svg" } }
        Look { name: "stage_3"; Art { source: "palace_3.svg" } }
    }
    Actor {
        name: "clam"; x: 170; y: 1490
        Look { name: "stage_0"; Art { source: "clam_0.svg" } }
        Look { name: "stage_1"; Art { source: "clam_1.svg" } }
        Look { name: "stage_2"; Art { source: "clam_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "clam_3.svg" }
            Pulse { x: -60; y: -170; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 76; y: -140; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "reef"; x: 915; y: 1520
        Look { name: "stage_0"; Art { source: "reef_0.svg" } }
        Look { name: "stage_1"; Art { source: "reef_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "reef_2.svg" }
            Drift { x: 50; y: -230; dx: 40; dy: -8; period: 4; Art { source: "fish.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "reef_3.svg" }
            Drift { x: 50; y: -230; dx: 40; dy: -8; period: 4; Art { source: "fish.svg" } }
            Drift { x: -100; y: -270; dx: 40; dy: -8; period: 4; phase: 0.5; Art { source: "fish_2.svg" } }
        }
    }
    CutSceneActor {
        objectName: "drizzle"; x: 300; y: 1650
        animator: PuppetAnimator { id: drizzleMoves; figure: drizzleFigure }
        Puppet {
            id: drizzleFigure; size: 0.44; neck: -110
            ground: Art { source: "drizzle_ground.svg" }
            back: Art { source: "drizzle_back.svg" }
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
