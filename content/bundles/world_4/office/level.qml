import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Lost and Found.
LevelView {
    Art { source: "backdrop.svg" }
    Sway { x: 280; y: -300; angle: 1; period: 5; Art { source: "lamp.svg" } }
    Sway { x: 800; y: -300; angle: 1; period: 5; phase: 0.5; Art { source: "lamp.svg" } }
    Travel { x: 700; y: 900; dx: -280; dy: -380; period: 9; phase: 0.3; Art { source: "parcel.svg" } }
    Travel { x: 380; y: 860; dx: 260; dy: -360; period: 11; phase: 0.75; Art { source: "parcel_2.svg" } }
    Actor {
        name: "keys"; x: 890; y: 1150
        Look {
            name: "stage_0"
            Art { source: "keys_0.svg" }
            Sway { x: 31; y: -134; angle: 8; period: 2.4; Art { source: "key.svg" } }
        }
        Look { name: "stage_1"; Art { source: "keys_1.svg" } }
        Look { name: "stage_2"; Art { source: "keys_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "keys_3.svg" }
            Drift { x: 120; y: -440; dx: -24; dy: -14; period: 3.4; Art { source: "flying-key.svg" } }
        }
    }
    Actor {
        name: "teddies"; x: 190; y: 1150
        Look { name: "stage_0"; Art { source: "teddies_0.svg" } }
        Look { name: "stage_1"; Art { source: "teddies_1.svg" } }
        Look { name: "stage_2"; Art { source: "teddies_2.svg" } }
        Look { name: "stage_3"; Art { source: "teddies_3.svg" } }
    }
    Actor {
        name: "socks"; x: 165; y: 1540
        Look { name: "stage_0"; Art { source: "socks_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "socks_1.svg" }
            Sway { y: -170; angle: 1.5; period: 3; Art { source: "socks.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "socks_2_2.svg" }
            Sway { y: -240; angle: 1.5; period: 3; Art { source: "socks.svg" } }
            Sway { y: -148; angle: 1.5; period: 3; phase: 0.3; Art { source: "socks_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "socks_3_2.svg" }
            Sway { y: -310; angle: 1.5; period: 3; Art { source: "socks_3.svg" } }
            Sway { y: -218; angle: 1.5; period: 3; phase: 0.3; Art { source: "socks_4.svg" } }
            Sway { y: -126; angle: 1.5; period: 3; phase: 0.6; Art { source: "socks_5.svg" } }
        }
    }
    Actor {
        name: "umbrellas"; x: 925; y: 1540
        Look { name: "stage_0"; Art { source: "umbrellas_0.svg" } }
        Look { name: "stage_1"; Art { source: "umbrellas_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "umbrellas_2.svg" }
            Drift { x: -50; y: -230; dx: 0; dy: -16; period: 4; Art { source: "umbrella.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "umbrellas_3.svg" }
            Drift { x: -50; y: -230; dx: 0; dy: -16; period: 4; Art { source: "umbrella.svg" } }
            Drift { x: 76; y: -250; dx: 0; dy: -16; period: 4; phase: 0.4; Art { source: "umbrella_2.svg" } }
            Drift { x: 10; y: -330; dx: 0; dy: -16; period: 4; phase: 0.7; Art { source: "umbrella_3.svg" } }
        }
    }
    CutSceneActor {
        objectName: "clerk"; x: 540; y: 1545
        animator: PuppetAnimator { id: clerkMoves; figure: clerkFigure }
        Puppet {
            id: clerkFigure
            ground: Art { source: "clerk_ground.svg" }
            back: Art { source: "clerk_back.svg" }
            body: Art { source: "clerk_body.svg" }
            leftArm: Art { source: "clerk_left_arm.svg" }
            rightArm: Art { source: "clerk_right_arm.svg" }
            foldedArms: Art { source: "clerk_folded_arms.svg" }
            head: Art { source: "clerk_head.svg" }
            eyesOpen: Art { source: "clerk_eyes_open.svg" }
            eyesShut: Art { source: "clerk_eyes_shut.svg" }
            eyesHappy: Art { source: "clerk_eyes_happy.svg" }
            mouthShut: Art { source: "clerk_mouth_shut.svg" }
            mouthOpen: Art { source: "clerk_mouth_open.svg" }
        }
        ScenePrayer {
            animator: clerkMoves
            prayingStates: clerkMoves.prayingStates
            idleStates: clerkMoves.idleStates
        }
    }
}
