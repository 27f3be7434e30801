import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The Pumpkin Fair.
LevelView {
    Art { source: "backdrop.svg" }
    Travel { x: 744; y: 590; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
    Travel { x: 744; y: 590; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
    Travel { x: 744; y: 590; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
    Travel {
        x: 150; y: 686; dx: 156; dy: 620; period: 9.1; phase: 0.08
        Sway { angle: 30; period: 2; Art { source: "leaf.svg" } }
    }
    Travel {
        x: 400; y: 647; dx: 139; dy: 620; period: 12.1; phase: 0.31
        Sway { angle: 30; period: 2; Art { source: "leaf.svg" } }
    }
    Travel {
        x: 650; y: 574; dx: 129; dy: 620; period: 11.7; phase: 0.16
        Sway { angle: 30; period: 2; Art { source: "leaf.svg" } }
    }
    Travel {
        x: 900; y: 518; dx: 111; dy: 620; period: 12.4; phase: 0.99
        Sway { angle: 30; period: 2; Art { source: "leaf.svg" } }
    }
    Travel {
        x: 60; y: 649; dx: 169; dy: 560; period: 13.9; phase: 0.94
        Sway { angle: 30; period: 2.4; Art { source: "leaf_2.svg" } }
    }
    Travel {
        x: 430; y: 696; dx: 184; dy: 560; period: 9.8; phase: 0.47
        Sway { angle: 30; period: 2.4; Art { source: "leaf_2.svg" } }
    }
    Travel {
        x: 800; y: 777; dx: 162; dy: 560; period: 14.5; phase: 0.11
        Sway { angle: 30; period: 2.4; Art { source: "leaf_2.svg" } }
    }
    Actor {
        name: "scarecrows"; x: 186; y: 1150
        Look {
            name: "stage_0"
            Art { source: "scarecrows_0.svg" }
            Sway { angle: 2.5; period: 2.2; Art { source: "scarecrow.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "scarecrows_1.svg" }
            Sway { angle: 2.5; period: 2.2; Art { source: "scarecrow_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "scarecrows_2.svg" }
            Sway { angle: 2.5; period: 2.2; Art { source: "scarecrow_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "scarecrows_3.svg" }
            Sway { angle: 2.5; period: 2.2; Art { source: "scarecrow_4.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "scarecrows_4.svg" }
            Sway { angle: 2.5; period: 2.2; Art { source: "scarecrow_5.svg" } }
            Travel { x: 70; y: -220; dx: 30; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 70; y: -220; dx: -9; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
    }
    Actor {
        name: "wagon"; x: 912; y: 1170
        Look { name: "stage_0"; Art { source: "wagon_0.svg" } }
        Look { name: "stage_1"; Art { source: "wagon_1.svg" } }
        Look { name: "stage_2"; Art { source: "wagon_2.svg" } }
        Look { name: "stage_3"; Art { source: "wagon_3.svg" } }
        Look { name: "stage_4"; Art { source: "wagon_4.svg" } }
    }
    Actor {
        name: "pumpkin"; x: 166; y: 1500
        Look { name: "stage_0"; Art { source: "pumpkin_0.svg" } }
        Look { name: "stage_1"; Art { source: "pumpkin_1.svg" } }
        Look { name: "stage_2"; Art { source: "pumpkin_2.svg" } }
        Look { name: "stage_3"; Art { source: "pumpkin_3.svg" } }
        Look {
            name: "stage_4"
            Art { source: "pumpkin_4.svg" }
            Pulse { x: -110; y: -260; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 120; y: -230; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "pies"; x: 930; y: 1510
        Look {
            name: "stage_0"
            Art { source: "pies_0.svg" }
            Travel { x: -14; y: -104; dx: 4; dy: -46; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 14; y: -104; dx: 4; dy: -46; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "pies_1.svg" }
            Travel { x: -14; y: -124; dx: 4; dy: -46; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 14; y: -124; dx: 4; dy: -46; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "pies_2.svg" }
            Travel { x: 38; y: -220; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 38; y: -220; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 38; y: -220; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "pies_3.svg" }
            Travel { x: -14; y: -240; dx: 4; dy: -46; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 14; y: -240; dx: 4; dy: -46; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "pies_4.svg" }
            Travel { x: -14; y: -320; dx: 4; dy: -46; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 14; y: -320; dx: 4; dy: -46; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
    }
    CutSceneActor {
        objectName: "farmer"; x: 540; y: 1545
        animator: PuppetAnimator { id: farmerMoves; figure: farmerFigure }
        Puppet {
            id: farmerFigure
            ground: Art { source: "farmer_ground.svg" }
            back: Art { source: "farmer_back.svg" }
            body: Art { source: "farmer_body.svg" }
            leftArm: Art { source: "farmer_left_arm.svg" }
            rightArm: Art { source: "farmer_right_arm.svg" }
            foldedArms: Art { source: "farmer_folded_arms.svg" }
            head: Art { source: "farmer_head.svg" }
            eyesOpen: Art { source: "farmer_eyes_open.svg" }
            eyesShut: Art { source: "farmer_eyes_shut.svg" }
            eyesHappy: Art { source: "farmer_eyes_happy.svg" }
            mouthShut: Art { source: "farmer_mouth_shut.svg" }
            mouthOpen: Art { source: "farmer_mouth_open.svg" }
        }
        ScenePrayer {
            animator: farmerMoves
            prayingStates: farmerMoves.prayingStates
            idleStates: farmerMoves.idleStates
        }
    }
}
