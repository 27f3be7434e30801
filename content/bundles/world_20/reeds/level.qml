import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Singing Reeds.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 330; y: 1270; dx: 34; dy: 3; period: 4; Art { source: "ripple.svg" } }
    Drift { x: 800; y: 1290; dx: 34; dy: 3; period: 5; phase: 0.31; Art { source: "ripple.svg" } }
    Travel { x: 60; y: 807; dx: 28; dy: -140; period: 10.3; phase: 0.26; Art { source: "firefly.svg" } }
    Travel { x: 167; y: 1096; dx: -4; dy: -140; period: 9.8; phase: 0.79; Art { source: "firefly.svg" } }
    Travel { x: 273; y: 775; dx: -38; dy: -140; period: 10.6; phase: 0.43; Art { source: "firefly.svg" } }
    Travel { x: 380; y: 1310; dx: -40; dy: -140; period: 9; phase: 0.72; Art { source: "firefly.svg" } }
    Travel { x: 487; y: 883; dx: 36; dy: -140; period: 10.9; phase: 0.03; Art { source: "firefly.svg" } }
    Travel { x: 593; y: 720; dx: 3; dy: -140; period: 11; phase: 0.38; Art { source: "firefly.svg" } }
    Travel { x: 700; y: 873; dx: -6; dy: -140; period: 7.3; phase: 0.22; Art { source: "firefly.svg" } }
    Travel { x: 807; y: 1050; dx: 0; dy: -140; period: 8.1; phase: 0.23; Art { source: "firefly.svg" } }
    Travel { x: 913; y: 875; dx: -3; dy: -140; period: 8.4; phase: 0.02; Art { source: "firefly.svg" } }
    Travel { x: 1020; y: 1370; dx: 5; dy: -140; period: 9.8; phase: 0.19; Art { source: "firefly.svg" } }
    Actor {
        name: "fireflies"; x: 185; y: 1150
        Look {
            name: "stage_0"
            Art { source: "fireflies_0.svg" }
            Sway { x: 56; y: -130; angle: 5; period: 3; Art { source: "jar.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "fireflies_1.svg" }
            Sway { x: 56; y: -190; angle: 5; period: 3; Art { source: "jar.svg" } }
            Sway { x: -76; y: -160; angle: 5; period: 3; phase: 0.3; Art { source: "jar.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "fireflies_2.svg" }
            Sway { x: 56; y: -250; angle: 5; period: 3; Art { source: "jar.svg" } }
            Sway { x: -76; y: -208; angle: 5; period: 3; phase: 0.3; Art { source: "jar.svg" } }
            Sway { x: 104; y: -172; angle: 5; period: 3; phase: 0.6; Art { source: "jar.svg" } }
            Sway { x: -112; y: -135; angle: 5; period: 3; phase: 0.9; Art { source: "jar.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "fireflies_3.svg" }
            Sway { x: 56; y: -300; angle: 5; period: 3; Art { source: "jar.svg" } }
            Sway { x: -76; y: -248; angle: 5; period: 3; phase: 0.3; Art { source: "jar.svg" } }
            Sway { x: 104; y: -205; angle: 5; period: 3; phase: 0.6; Art { source: "jar.svg" } }
            Sway { x: -112; y: -161; angle: 5; period: 3; phase: 0.9; Art { source: "jar.svg" } }
            Sway { x: -20; y: -334; angle: 5; period: 3; phase: 0.2; Art { source: "jar.svg" } }
        }
    }
    Actor {
        name: "stilt_hut"; x: 895; y: 1160
        Look { name: "stage_0"; Art { source: "stilt_hut_0.svg" } }
        Look { name: "stage_1"; Art { source: "stilt_hut_1.svg" } }
        Look { name: "stage_2"; Art { source: "stilt_hut_2.svg" } }
        Look { name: "stage_3"; Art { source: "stilt_hut_3.svg" } }
    }
    Actor {
        name: "choir"; x: 170; y: 1490
        Look {
            name: "stage_0"
            Art { source: "choir_0.svg" }
            Pulse { y: 11; amount: 0.06; period: 1.4; Art { source: "frog.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "choir_1.svg" }
            Pulse { x: -58; y: 20; amount: 0.06; period: 1.4; Art { source: "frog_2.svg" } }
            Pulse { x: 62; y: 26; amount: 0.06; period: 1.4; phase: 0.5; Art { source: "frog_3.svg" } }
            Travel { x: -24; y: -120; dx: -24; dy: -110; period: 4; phase: 0.15; Art { source: "note.svg" } }
            Travel { x: 26; y: -120; dx: 26; dy: -110; period: 4; phase: 0.62; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "choir_2.svg" }
            Pulse { x: -58; y: 20; amount: 0.06; period: 1.4; Art { source: "frog_2.svg" } }
            Pulse { x: 62; y: 26; amount: 0.06; period: 1.4; phase: 0.5; Art { source: "frog_3.svg" } }
            Travel { x: -24; y: -150; dx: -24; dy: -110; period: 4; phase: 0.15; Art { source: "note.svg" } }
            Travel { x: 26; y: -150; dx: 26; dy: -110; period: 4; phase: 0.62; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "choir_3.svg" }
            Pulse { x: -58; y: 20; amount: 0.06; period: 1.4; Art { source: "frog_2.svg" } }
            Pulse { x: 62; y: 26; amount: 0.06; period: 1.4; phase: 0.5; Art { source: "frog_3.svg" } }
            Travel { x: -24; y: -180; dx: -24; dy: -110; period: 4; phase: 0.15; Art { source: "note.svg" } }
            Travel { x: 26; y: -180; dx: 26; dy: -110; period: 4; phase: 0.62; Art { source: "note_2.svg" } }
        }
    }
    Actor {
        name: "lilies"; x: 925; y: 1500
        Look { name: "stage_0"; Art { source: "lilies_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "lilies_1.svg" }
            Pulse { y: 2; amount: 0.04; period: 3; Art { source: "lotus.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "lilies_2.svg" }
            Pulse { y: 2; amount: 0.04; period: 3; Art { source: "lotus_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "lilies_3.svg" }
            Pulse { y: 2; amount: 0.04; period: 3; Art { source: "lotus_3.svg" } }
            Pulse { x: -110; y: -50; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 20; y: -210; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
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
