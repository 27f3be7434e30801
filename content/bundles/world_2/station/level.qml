import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Rock Bottom Station.
LevelView {
    Art { source: "backdrop.svg" }
    Pulse { x: 70; y: 800; amount: 0.05; fade: 1; period: 5; Art { source: "eyes.svg" } }
    Pulse { x: 10; y: 880; amount: 0.05; fade: 1; period: 5; phase: 0.5; Art { source: "eyes.svg" } }
    Travel { x: 150; y: 654; dx: 28; dy: -160; period: 9.1; phase: 0.26; Art { source: "mote.svg" } }
    Travel { x: 283; y: 798; dx: -4; dy: -160; period: 8.7; phase: 0.79; Art { source: "mote.svg" } }
    Travel { x: 417; y: 638; dx: -38; dy: -160; period: 9.4; phase: 0.43; Art { source: "mote.svg" } }
    Travel { x: 550; y: 905; dx: -40; dy: -160; period: 8; phase: 0.72; Art { source: "mote.svg" } }
    Travel { x: 683; y: 692; dx: 36; dy: -160; period: 9.6; phase: 0.03; Art { source: "mote.svg" } }
    Travel { x: 817; y: 610; dx: 3; dy: -160; period: 9.8; phase: 0.38; Art { source: "mote.svg" } }
    Travel { x: 950; y: 687; dx: -6; dy: -160; period: 6.5; phase: 0.22; Art { source: "mote.svg" } }
    Travel { x: 330; y: 800; dx: 420; dy: 0; period: 22; phase: 0.2; Art { source: "stray.svg" } }
    Actor {
        name: "train"; x: 826; y: 1066
        Look { name: "stage_0"; Art { source: "train_0.svg" } }
        Look { name: "stage_1"; Art { source: "train_1.svg" } }
        Look { name: "stage_2"; Art { source: "train_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "train_3.svg" }
            Travel { x: -162; y: -230; dx: 36; dy: -154; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: -162; y: -230; dx: 36; dy: -154; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: -162; y: -230; dx: 36; dy: -154; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "train_4.svg" }
            Pulse { x: -220; y: -190; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 60; y: -250; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
            Travel { x: -162; y: -230; dx: 36; dy: -154; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: -162; y: -230; dx: 36; dy: -154; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: -162; y: -230; dx: 36; dy: -154; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    Actor {
        name: "clock"; x: 236; y: 1190
        Look { name: "stage_0"; Art { source: "clock_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "clock_1.svg" }
            Spin { y: -180; period: 12; Art { source: "hand.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "clock_2.svg" }
            Sway { y: -121; angle: 10; period: 2; Art { source: "pendulum.svg" } }
            Spin { y: -186; period: 12; Art { source: "hand_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "clock_3.svg" }
            Sway { y: -144; angle: 10; period: 2; Art { source: "pendulum_2.svg" } }
            Spin { y: -236; period: 12; Art { source: "hand_3.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "clock_4.svg" }
            Sway { y: -159; angle: 10; period: 2; Art { source: "pendulum_3.svg" } }
            Spin { y: -267; period: 12; Art { source: "hand_4.svg" } }
            Drift { x: 96; y: -290; dx: 10; dy: -14; period: 2; Art { source: "cuckoo.svg" } }
        }
    }
    Actor {
        name: "bench"; x: 160; y: 1500
        Look {
            name: "stage_0"
            Art { source: "bench_0.svg" }
            Drift { y: -62; dx: 0; dy: -7; period: 2.8; Art { source: "ghost.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "bench_1.svg" }
            Drift { y: -52; dx: 0; dy: -7; period: 2.8; Art { source: "ghost_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "bench_2.svg" }
            Drift { x: -52; y: -52; dx: 0; dy: -7; period: 2.8; Art { source: "ghost_2.svg" } }
            Drift { x: 52; y: -52; dx: 0; dy: -7; period: 2.8; phase: 0.3; Art { source: "ghost_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "bench_3.svg" }
            Drift { x: -77; y: -52; dx: 0; dy: -7; period: 2.8; Art { source: "ghost_2.svg" } }
            Drift { y: -52; dx: 0; dy: -7; period: 2.8; phase: 0.3; Art { source: "ghost_3.svg" } }
            Drift { x: 77; y: -52; dx: 0; dy: -7; period: 2.8; phase: 0.6; Art { source: "ghost_4.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "bench_4.svg" }
            Drift { x: -80; y: -52; dx: 0; dy: -7; period: 2.8; Art { source: "ghost_2.svg" } }
            Drift { y: -52; dx: 0; dy: -7; period: 2.8; phase: 0.3; Art { source: "ghost_3.svg" } }
            Drift { x: 80; y: -52; dx: 0; dy: -7; period: 2.8; phase: 0.6; Art { source: "ghost_4.svg" } }
        }
    }
    Actor {
        name: "buffet"; x: 928; y: 1510
        Look {
            name: "stage_0"
            Art { source: "buffet_0.svg" }
            Travel { x: -11; y: -112; dx: 4; dy: -37; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 11; y: -112; dx: 4; dy: -37; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "buffet_1.svg" }
            Travel { x: -14; y: -120; dx: -14; dy: -70; period: 2.6; phase: 0.2; Art { source: "bubble.svg" } }
            Travel { x: 12; y: -120; dx: 12; dy: -70; period: 2.6; phase: 0.7; Art { source: "bubble.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "buffet_2.svg" }
            Travel { x: -70; y: -110; dx: -14; dy: -70; period: 2.6; phase: 0.2; Art { source: "bubble.svg" } }
            Travel { x: -44; y: -110; dx: 12; dy: -70; period: 2.6; phase: 0.7; Art { source: "bubble.svg" } }
        }
        Look { name: "stage_3"; Art { source: "buffet_3.svg" } }
        Look {
            name: "stage_4"
            Art { source: "buffet_4.svg" }
            Sway { x: -122; y: -176; angle: 8; period: 2.2; Art { source: "bat.svg" } }
            Travel { x: -84; y: -310; dx: 4; dy: -46; period: 3.2; phase: 0.15; Art { source: "steam_2.svg" } }
            Travel { x: -56; y: -310; dx: 4; dy: -46; period: 3.2; phase: 0.62; Art { source: "steam_2.svg" } }
        }
    }
    CutSceneActor {
        objectName: "master"; x: 540; y: 1545
        animator: PuppetAnimator { id: masterMoves; figure: masterFigure }
        Puppet {
            id: masterFigure
            ground: Art { source: "master_ground.svg" }
            body: Art { source: "master_body.svg" }
            leftArm: Art { source: "master_left_arm.svg" }
            rightArm: Art { source: "master_right_arm.svg" }
            foldedArms: Art { source: "master_folded_arms.svg" }
            head: Art { source: "master_head.svg" }
            eyesOpen: Art { source: "master_eyes_open.svg" }
            eyesShut: Art { source: "master_eyes_shut.svg" }
            eyesHappy: Art { source: "master_eyes_happy.svg" }
            mouthShut: Art { source: "master_mouth_shut.svg" }
            mouthOpen: Art { source: "master_mouth_open.svg" }
        }
        ScenePrayer {
            animator: masterMoves
            prayingStates: masterMoves.prayingStates
            idleStates: masterMoves.idleStates
        }
    }
}
