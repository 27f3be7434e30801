import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Night of Lanterns.
LevelView {
    Art { source: "backdrop.svg" }
    Travel { x: 420; y: 800; dx: -50; dy: -330; period: 17; phase: 0.75; Art { source: "wish.svg" } }
    Travel { x: 660; y: 860; dx: 40; dy: -330; period: 15; phase: 0.3; Art { source: "wish_2.svg" } }
    Travel { x: 760; y: 760; dx: -30; dy: -330; period: 19; phase: 0.62; Art { source: "wish_3.svg" } }
    Travel { x: 540; y: 720; dx: 30; dy: -330; period: 14; phase: 0.1; Art { source: "wish_4.svg" } }
    Travel { x: 290; y: 740; dx: 40; dy: -330; period: 18; phase: 0.45; Art { source: "wish_2.svg" } }
    Actor {
        name: "tree"; x: 180; y: 1170
        Look {
            name: "stage_0"
            Art { source: "tree_0.svg" }
            Sway { x: 58; y: -144; angle: 6; period: 2.8; Art { source: "lamp.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "tree_1.svg" }
            Sway { x: -56; y: -95; angle: 6; period: 2.6; Art { source: "lamp_2.svg" } }
            Sway { x: 56; y: -95; angle: 6; period: 2.8; phase: 0.3; Art { source: "lamp_3.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "tree_2.svg" }
            Sway { x: -86; y: -132; angle: 6; period: 2.6; Art { source: "lamp_4.svg" } }
            Sway { x: 44; y: -122; angle: 6; period: 2.8; phase: 0.3; Art { source: "lamp_5.svg" } }
            Sway { x: 90; y: -132; angle: 6; period: 3; phase: 0.6; Art { source: "lamp_6.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "tree_3.svg" }
            Sway { x: -112; y: -163; angle: 6; period: 2.6; Art { source: "lamp_7.svg" } }
            Sway { x: -56; y: -151; angle: 6; period: 2.8; phase: 0.3; Art { source: "lamp_8.svg" } }
            Sway { x: 56; y: -151; angle: 6; period: 3; phase: 0.6; Art { source: "lamp_9.svg" } }
            Sway { x: 112; y: -163; angle: 6; period: 3.2; phase: 0.9; Art { source: "lamp_8.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "tree_4.svg" }
            Sway { x: -132; y: -189; angle: 6; period: 2.6; Art { source: "lamp_10.svg" } }
            Sway { x: -78; y: -177; angle: 6; period: 2.8; phase: 0.3; Art { source: "lamp_11.svg" } }
            Sway { x: 48; y: -171; angle: 6; period: 3; phase: 0.6; Art { source: "lamp_12.svg" } }
            Sway { x: 92; y: -180; angle: 6; period: 3.2; phase: 0.9; Art { source: "lamp_11.svg" } }
            Sway { x: 138; y: -190; angle: 6; period: 3.4; phase: 0.2; Art { source: "lamp_10.svg" } }
        }
    }
    Actor {
        name: "carp"; x: 895; y: 1180
        Look {
            name: "stage_0"
            Art { source: "carp_0.svg" }
            Sway { y: -110; angle: 5; period: 3; Art { source: "carp.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "carp_1.svg" }
            Sway { y: -165; angle: 5; period: 3; Art { source: "carp_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "carp_2_2.svg" }
            Sway { x: 10; y: -238; angle: 5; period: 3; Art { source: "carp_3.svg" } }
            Sway { x: -66; y: -100; angle: 5; period: 3; phase: 0.4; Art { source: "carp_4.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "carp_3_2.svg" }
            Sway { y: -292; angle: 5; period: 3; Art { source: "carp_5.svg" } }
            Sway { x: -84; y: -131; angle: 5; period: 3; phase: 0.4; Art { source: "carp_6.svg" } }
            Sway { x: 76; y: -100; angle: 5; period: 3; phase: 0.7; Art { source: "carp_7.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "carp_4_2.svg" }
            Sway { x: -6; y: -344; angle: 5; period: 3; Art { source: "carp_8.svg" } }
            Sway { x: -96; y: -181; angle: 5; period: 3; phase: 0.2; Art { source: "carp_9.svg" } }
            Sway { x: 86; y: -172; angle: 5; period: 3; phase: 0.4; Art { source: "carp_10.svg" } }
            Sway { x: -44; y: -74; angle: 5; period: 3; phase: 0.7; Art { source: "carp_11.svg" } }
            Pulse { x: -120; y: -410; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 110; y: -250; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "dumplings"; x: 158; y: 1490
        Look {
            name: "stage_0"
            Art { source: "dumplings_0.svg" }
            Travel { x: -14; y: -96; dx: 4; dy: -46; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 14; y: -96; dx: 4; dy: -46; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "dumplings_1.svg" }
            Travel { x: -14; y: -160; dx: 4; dy: -46; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 14; y: -160; dx: 4; dy: -46; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "dumplings_2.svg" }
            Travel { x: -61; y: -120; dx: 4; dy: -37; period: 3.2; phase: 0.15; Art { source: "steam_2.svg" } }
            Travel { x: -39; y: -120; dx: 4; dy: -37; period: 3.2; phase: 0.62; Art { source: "steam_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "dumplings_3.svg" }
            Travel { x: -61; y: -120; dx: 4; dy: -37; period: 3.2; phase: 0.15; Art { source: "steam_2.svg" } }
            Travel { x: -39; y: -120; dx: 4; dy: -37; period: 3.2; phase: 0.62; Art { source: "steam_2.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "dumplings_4.svg" }
            Travel { x: -61; y: -120; dx: 4; dy: -37; period: 3.2; phase: 0.15; Art { source: "steam_2.svg" } }
            Travel { x: -39; y: -120; dx: 4; dy: -37; period: 3.2; phase: 0.62; Art { source: "steam_2.svg" } }
        }
    }
    Actor {
        name: "drums"; x: 925; y: 1510
        Look { name: "stage_0"; Art { source: "drums_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "drums_1.svg" }
            Pulse { y: -98; amount: 0.04; period: 0.7; Art { source: "drum.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "drums_2.svg" }
            Pulse { y: -112; amount: 0.04; period: 0.7; Art { source: "drum_2.svg" } }
            Item { Art { source: "drummer.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "drums_3.svg" }
            Pulse { y: -120; amount: 0.04; period: 0.7; Art { source: "drum_3.svg" } }
            Item { Art { source: "drummer_2.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "drums_4.svg" }
            Pulse { y: -124; amount: 0.04; period: 0.7; Art { source: "drum_4.svg" } }
            Item { Art { source: "drummer_2.svg" } }
            Travel { x: 40; y: -200; dx: 30; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 40; y: -200; dx: -9; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
    }
    CutSceneActor {
        objectName: "keeper"; x: 540; y: 1545
        animator: PuppetAnimator { id: keeperMoves; figure: keeperFigure }
        Puppet {
            id: keeperFigure
            ground: Art { source: "keeper_ground.svg" }
            back: Art { source: "keeper_back.svg" }
            body: Art { source: "keeper_body.svg" }
            leftArm: Art { source: "keeper_left_arm.svg" }
            rightArm: Art { source: "keeper_right_arm.svg" }
            foldedArms: Art { source: "keeper_folded_arms.svg" }
            head: Art { source: "keeper_head.svg" }
            eyesOpen: Art { source: "keeper_eyes_open.svg" }
            eyesShut: Art { source: "keeper_eyes_shut.svg" }
            eyesHappy: Art { source: "keeper_eyes_happy.svg" }
            mouthShut: Art { source: "keeper_mouth_shut.svg" }
            mouthOpen: Art { source: "keeper_mouth_open.svg" }
        }
        ScenePrayer {
            animator: keeperMoves
            prayingStates: keeperMoves.prayingStates
            idleStates: keeperMoves.idleStates
        }
    }
}
