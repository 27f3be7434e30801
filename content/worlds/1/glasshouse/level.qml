import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The Hundred-Year Flower.
LevelView {
    Art { source: "backdrop.svg" }
    Sway { x: 270; y: -200; angle: 0.9; period: 5; Art { source: "basket.svg" } }
    Sway { x: 820; y: -240; angle: 0.9; period: 5.6; phase: 0.4; Art { source: "basket_2.svg" } }
    Travel { x: 200; y: 356; dx: -32; dy: 340; period: 1.8; phase: 0.26; Art { source: "rain.svg" } }
    Travel { x: 300; y: 424; dx: -64; dy: 340; period: 1.7; phase: 0.79; Art { source: "rain.svg" } }
    Travel { x: 400; y: 348; dx: -98; dy: 340; period: 1.9; phase: 0.43; Art { source: "rain.svg" } }
    Travel { x: 500; y: 475; dx: -100; dy: 340; period: 1.6; phase: 0.72; Art { source: "rain.svg" } }
    Travel { x: 600; y: 373; dx: -24; dy: 340; period: 1.9; phase: 0.03; Art { source: "rain.svg" } }
    Travel { x: 700; y: 335; dx: -57; dy: 340; period: 2; phase: 0.38; Art { source: "rain.svg" } }
    Travel { x: 800; y: 371; dx: -66; dy: 340; period: 1.3; phase: 0.22; Art { source: "rain.svg" } }
    Travel { x: 900; y: 413; dx: -60; dy: 340; period: 1.4; phase: 0.23; Art { source: "rain.svg" } }
    Drift { x: 370; y: 1030; dx: 40; dy: -50; period: 5; Art { source: "butterfly.svg" } }
    Actor {
        name: "lemons"; x: 176; y: 1160
        Look { name: "stage_0"; Art { source: "lemons_0.svg" } }
        Look { name: "stage_1"; Art { source: "lemons_1.svg" } }
        Look { name: "stage_2"; Art { source: "lemons_2.svg" } }
        Look { name: "stage_3"; Art { source: "lemons_3.svg" } }
        Look {
            name: "stage_4"
            Art { source: "lemons_4.svg" }
            Drift { x: -110; y: -150; dx: 14; dy: -24; period: 3; Art { source: "butterfly_2.svg" } }
        }
    }
    Actor {
        name: "flower"; x: 850; y: 1180
        Look {
            name: "stage_0"
            Sway { y: -63; angle: 2; period: 4; Art { source: "stem.svg" } }
            Art { source: "flower_0.svg" }
        }
        Look {
            name: "stage_1"
            Sway { y: -71; angle: 2; period: 4; Art { source: "stem_2.svg" } }
            Art { source: "flower_1.svg" }
        }
        Look {
            name: "stage_2"
            Sway { y: -80; angle: 2; period: 4; Art { source: "stem_3.svg" } }
            Art { source: "flower_2.svg" }
        }
        Look {
            name: "stage_3"
            Sway { y: -88; angle: 2; period: 4; Art { source: "stem_4.svg" } }
            Art { source: "flower_3.svg" }
        }
        Look {
            name: "stage_4"
            Sway { y: -97; angle: 2; period: 4; Art { source: "stem_5.svg" } }
            Art { source: "flower_4.svg" }
            Pulse { x: -130; y: -300; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 120; y: -470; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
            Pulse {
                x: 130; y: -250; amount: 0.35; fade: 0.8; period: 3.2; phase: 0.74
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "watering"; x: 156; y: 1490
        Look { name: "stage_0"; Art { source: "watering_0.svg" } }
        Look { name: "stage_1"; Art { source: "watering_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "watering_2.svg" }
            Travel { x: -68; y: -136; dx: -10; dy: 50; period: 1.3; phase: 0.2; Art { source: "drop.svg" } }
            Travel { x: -56; y: -136; dx: 0; dy: 50; period: 1.3; phase: 0.85; Art { source: "drop.svg" } }
            Travel { x: -44; y: -136; dx: 10; dy: 50; period: 1.3; phase: 0.55; Art { source: "drop.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "watering_3.svg" }
            Travel { x: -68; y: -176; dx: -10; dy: 90; period: 1.3; phase: 0.2; Art { source: "drop.svg" } }
            Travel { x: -56; y: -176; dx: 0; dy: 90; period: 1.3; phase: 0.85; Art { source: "drop.svg" } }
            Travel { x: -44; y: -176; dx: 10; dy: 90; period: 1.3; phase: 0.55; Art { source: "drop.svg" } }
            Spin { x: 76; y: -140; period: 6; Art { source: "valve.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "watering_4.svg" }
            Travel { x: -68; y: -196; dx: -10; dy: 110; period: 1.3; phase: 0.2; Art { source: "drop.svg" } }
            Travel { x: -56; y: -196; dx: 0; dy: 110; period: 1.3; phase: 0.85; Art { source: "drop.svg" } }
            Travel { x: -44; y: -196; dx: 10; dy: 110; period: 1.3; phase: 0.55; Art { source: "drop.svg" } }
            Spin { x: 76; y: -160; period: 6; Art { source: "valve.svg" } }
            Drift { x: 10; y: -290; dx: 0; dy: -8; period: 3; Art { source: "cloud.svg" } }
        }
    }
    Actor {
        name: "tea"; x: 928; y: 1510
        Look {
            name: "stage_0"
            Art { source: "tea_0.svg" }
            Travel { x: -11; y: -110; dx: 4; dy: -37; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 11; y: -110; dx: 4; dy: -37; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "tea_1.svg" }
            Travel { x: -56; y: -146; dx: 4; dy: -32; period: 3.2; phase: 0.15; Art { source: "steam_2.svg" } }
            Travel { x: -36; y: -146; dx: 4; dy: -32; period: 3.2; phase: 0.62; Art { source: "steam_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "tea_2.svg" }
            Travel { x: -36; y: -146; dx: 4; dy: -32; period: 3.2; phase: 0.15; Art { source: "steam_2.svg" } }
            Travel { x: -16; y: -146; dx: 4; dy: -32; period: 3.2; phase: 0.62; Art { source: "steam_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "tea_3.svg" }
            Travel { x: 2; y: -146; dx: 4; dy: -32; period: 3.2; phase: 0.15; Art { source: "steam_2.svg" } }
            Travel { x: 22; y: -146; dx: 4; dy: -32; period: 3.2; phase: 0.62; Art { source: "steam_2.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "tea_4.svg" }
            Travel { x: 2; y: -146; dx: 4; dy: -32; period: 3.2; phase: 0.15; Art { source: "steam_2.svg" } }
            Travel { x: 22; y: -146; dx: 4; dy: -32; period: 3.2; phase: 0.62; Art { source: "steam_2.svg" } }
        }
    }
    CutSceneActor {
        objectName: "gardener"; x: 540; y: 1545
        animator: PuppetAnimator { id: gardenerMoves; figure: gardenerFigure }
        Puppet {
            id: gardenerFigure
            ground: Art { source: "gardener_ground.svg" }
            back: Art { source: "gardener_back.svg" }
            body: Art { source: "gardener_body.svg" }
            leftArm: Art { source: "gardener_left_arm.svg" }
            rightArm: Art { source: "gardener_right_arm.svg" }
            foldedArms: Art { source: "gardener_folded_arms.svg" }
            head: Art { source: "gardener_head.svg" }
            eyesOpen: Art { source: "gardener_eyes_open.svg" }
            eyesShut: Art { source: "gardener_eyes_shut.svg" }
            eyesHappy: Art { source: "gardener_eyes_happy.svg" }
            mouthShut: Art { source: "gardener_mouth_shut.svg" }
            mouthOpen: Art { source: "gardener_mouth_open.svg" }
        }
        ScenePrayer {
            animator: gardenerMoves
            prayingStates: gardenerMoves.prayingStates
            idleStates: gardenerMoves.idleStates
        }
    }
}
