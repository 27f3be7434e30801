import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The Sun’s Birthday.
LevelView {
    Art { source: "backdrop.svg" }
    Travel {
        x: 200; y: 561; dx: 51; dy: 520; period: 8.9; phase: 0.26
        Spin { period: 3; Art { source: "confetti.svg" } }
    }
    Travel {
        x: 490; y: 478; dx: 22; dy: 520; period: 10.4; phase: 0.3
        Spin { period: 3; Art { source: "confetti.svg" } }
    }
    Travel {
        x: 780; y: 469; dx: 37; dy: 520; period: 10.9; phase: 0.5
        Spin { period: 3; Art { source: "confetti.svg" } }
    }
    Travel {
        x: 260; y: 384; dx: 58; dy: 520; period: 10.3; phase: 0.26
        Spin { period: 3; Art { source: "confetti_2.svg" } }
    }
    Travel {
        x: 550; y: 474; dx: 26; dy: 520; period: 9.8; phase: 0.79
        Spin { period: 3; Art { source: "confetti_2.svg" } }
    }
    Travel {
        x: 840; y: 373; dx: -8; dy: 520; period: 10.6; phase: 0.43
        Spin { period: 3; Art { source: "confetti_2.svg" } }
    }
    Travel {
        x: 320; y: 589; dx: 66; dy: 520; period: 7.4; phase: 0.08
        Spin { period: 3; Art { source: "confetti_3.svg" } }
    }
    Travel {
        x: 610; y: 559; dx: 49; dy: 520; period: 9.9; phase: 0.31
        Spin { period: 3; Art { source: "confetti_3.svg" } }
    }
    Travel {
        x: 900; y: 501; dx: 39; dy: 520; period: 9.6; phase: 0.16
        Spin { period: 3; Art { source: "confetti_3.svg" } }
    }
    Actor {
        name: "balloons"; x: 905; y: 1170
        Look {
            name: "stage_0"
            Art { source: "balloons_0.svg" }
            Sway { y: -52; angle: 4; period: 3.4; Art { source: "balloons.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "balloons_0.svg" }
            Sway { y: -52; angle: 4; period: 3.4; Art { source: "balloons_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "balloons_0.svg" }
            Sway { y: -52; angle: 4; period: 3.4; Art { source: "balloons_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "balloons_0.svg" }
            Sway { y: -52; angle: 4; period: 3.4; Art { source: "balloons_4.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "balloons_0.svg" }
            Sway { y: -52; angle: 4; period: 3.4; Art { source: "balloons_5.svg" } }
        }
    }
    Actor {
        name: "cake"; x: 182; y: 1170
        Look { name: "stage_0"; Art { source: "cake_0.svg" } }
        Look { name: "stage_1"; Art { source: "cake_1.svg" } }
        Look { name: "stage_2"; Art { source: "cake_2.svg" } }
        Look { name: "stage_3"; Art { source: "cake_3.svg" } }
        Look {
            name: "stage_4"
            Art { source: "cake_4.svg" }
            Pulse { x: -110; y: -300; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 104; y: -340; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "jelly"; x: 150; y: 1480
        Look {
            name: "stage_0"
            Art { source: "jelly_0.svg" }
            Pulse {
                y: -12; amount: 0.03; period: 1.3
                Sway { angle: 2.5; period: 0.9; Art { source: "jelly.svg" } }
            }
        }
        Look {
            name: "stage_1"
            Art { source: "jelly_1.svg" }
            Pulse {
                y: -12; amount: 0.03; period: 1.3
                Sway { angle: 2.5; period: 0.9; Art { source: "jelly_2.svg" } }
            }
        }
        Look {
            name: "stage_2"
            Art { source: "jelly_2_2.svg" }
            Pulse {
                y: -12; amount: 0.03; period: 1.3
                Sway { angle: 2.5; period: 0.9; Art { source: "jelly_3.svg" } }
            }
        }
        Look {
            name: "stage_3"
            Art { source: "jelly_3_2.svg" }
            Pulse {
                y: -12; amount: 0.03; period: 1.3
                Sway { angle: 2.5; period: 0.9; Art { source: "jelly_4.svg" } }
            }
            Item { Art { source: "jellies.svg" } }
        }
        Look {
            name: "stage_4"
            Art { source: "jelly_4_2.svg" }
            Pulse {
                y: -12; amount: 0.03; period: 1.3
                Sway { angle: 2.5; period: 0.9; Art { source: "jelly_5.svg" } }
            }
            Item { Art { source: "jellies_2.svg" } }
        }
    }
    Actor {
        name: "presents"; x: 932; y: 1500
        Look { name: "stage_0"; Art { source: "presents_0.svg" } }
        Look { name: "stage_1"; Art { source: "presents_1.svg" } }
        Look { name: "stage_2"; Art { source: "presents_2.svg" } }
        Look { name: "stage_3"; Art { source: "presents_3.svg" } }
        Look {
            name: "stage_4"
            Art { source: "presents_4.svg" }
            Sway { x: 4; y: -196; angle: 9; period: 1.4; Art { source: "jack.svg" } }
        }
    }
    CutSceneActor {
        objectName: "baker"; x: 540; y: 1545
        animator: PuppetAnimator { id: bakerMoves; figure: bakerFigure }
        Puppet {
            id: bakerFigure
            ground: Art { source: "baker_ground.svg" }
            back: Art { source: "baker_back.svg" }
            body: Art { source: "baker_body.svg" }
            leftArm: Art { source: "baker_left_arm.svg" }
            rightArm: Art { source: "baker_right_arm.svg" }
            foldedArms: Art { source: "baker_folded_arms.svg" }
            head: Art { source: "baker_head.svg" }
            eyesOpen: Art { source: "baker_eyes_open.svg" }
            eyesShut: Art { source: "baker_eyes_shut.svg" }
            eyesHappy: Art { source: "baker_eyes_happy.svg" }
            mouthShut: Art { source: "baker_mouth_shut.svg" }
            mouthOpen: Art { source: "baker_mouth_open.svg" }
        }
        ScenePrayer {
            animator: bakerMoves
            prayingStates: bakerMoves.prayingStates
            idleStates: bakerMoves.idleStates
        }
    }
}
