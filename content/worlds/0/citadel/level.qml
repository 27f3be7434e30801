import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The Dawn Citadel.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 260; y: 430; dx: 30; dy: -20; period: 5; Art { source: "dove.svg" } }
    Drift { x: 830; y: 410; dx: -26; dy: -16; period: 4.2; Art { source: "dove_2.svg" } }
    Actor {
        name: "lantern"; x: 540; y: 782
        Look { name: "stage_0"; Art { source: "lantern_0.svg" } }
        Look { name: "stage_1"; Art { source: "lantern_1.svg" } }
        Look {
            name: "stage_2"
            Spin { y: -120; period: 36; Art { source: "sunburst.svg" } }
            Art { source: "lantern_2.svg" }
        }
        Look {
            name: "stage_3"
            Spin { y: -120; period: 36; Art { source: "sunburst_2.svg" } }
            Art { source: "lantern_3.svg" }
            Pulse { x: -130; y: -250; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 140; y: -220; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "organ"; x: 172; y: 1130
        Look { name: "stage_0"; Art { source: "organ_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "organ_1.svg" }
            Travel { x: -50; y: -180; dx: -25; dy: -80; period: 3; phase: 0.1; Art { source: "note.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "organ_2.svg" }
            Travel { x: -50; y: -250; dx: -25; dy: -80; period: 3; phase: 0.1; Art { source: "note.svg" } }
            Travel { x: 54; y: -250; dx: 27; dy: -80; period: 3; phase: 0.6; Art { source: "note.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "organ_3.svg" }
            Travel { x: -50; y: -316; dx: -25; dy: -80; period: 3; phase: 0.1; Art { source: "note.svg" } }
            Travel { x: 54; y: -316; dx: 27; dy: -80; period: 3; phase: 0.6; Art { source: "note.svg" } }
        }
    }
    CutSceneActor {
        objectName: "sun"; x: 895; y: 1150
        animator: PuppetAnimator { id: sunMoves; figure: sunFigure }
        Puppet {
            id: sunFigure; size: 0.66; neck: -200; shoulder: Qt.point(120, -210)
            ground: Art { source: "sun_ground.svg" }
            back: [
                Art { source: "sun_back.svg" },
                Spin { y: -158; period: 30; Art { source: "corona.svg" } }
            ]
            head: Art { source: "sun_head.svg" }
            eyesOpen: Art { source: "sun_eyes_open.svg" }
            eyesShut: Art { source: "sun_eyes_shut.svg" }
            eyesHappy: Art { source: "sun_eyes_happy.svg" }
            mouthShut: Art { source: "sun_mouth_shut.svg" }
            mouthOpen: Art { source: "sun_mouth_open.svg" }
            front: Art { source: "sun_front.svg" }
        }
    }
    Actor {
        name: "garden"; x: 150; y: 1480
        Look { name: "stage_0"; Art { source: "garden_0.svg" } }
        Look { name: "stage_1"; Art { source: "garden_1.svg" } }
        Look { name: "stage_2"; Art { source: "garden_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "garden_3.svg" }
            Pulse { x: -70; y: -230; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 84; y: -170; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "choir"; x: 920; y: 1490
        Look { name: "stage_0"; Art { source: "choir_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "choir_1.svg" }
            Drift { y: -16; dx: 0; dy: -6; period: 1.8; Art { source: "singer.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "choir_2.svg" }
            Drift { x: -50; y: -16; dx: 0; dy: -6; period: 1.8; phase: 0.23; Art { source: "singer_2.svg" } }
            Drift { x: 50; y: -16; dx: 0; dy: -6; period: 1.8; Art { source: "singer_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "choir_3.svg" }
            Drift { x: -48; y: -108; dx: 0; dy: -6; period: 1.8; phase: 0.46; Art { source: "singer_4.svg" } }
            Drift { x: 48; y: -108; dx: 0; dy: -6; period: 1.8; phase: 0.69; Art { source: "singer_5.svg" } }
            Drift { x: -80; y: -14; dx: 0; dy: -6; period: 1.8; phase: 0.23; Art { source: "singer_6.svg" } }
            Drift { x: 80; y: -14; dx: 0; dy: -6; period: 1.8; Art { source: "singer_7.svg" } }
            Drift { y: -8; dx: 0; dy: -6; period: 1.8; phase: 0.92; Art { source: "singer_8.svg" } }
        }
    }
    Travel { x: 30; y: 594; dx: 118; dy: 380; period: 11.4; phase: 0.26; Art { source: "petal.svg" } }
    Travel { x: 200; y: 847; dx: 86; dy: 380; period: 10.9; phase: 0.79; Art { source: "petal.svg" } }
    Travel { x: 370; y: 566; dx: 52; dy: 380; period: 11.8; phase: 0.43; Art { source: "petal.svg" } }
    Travel { x: 540; y: 1034; dx: 50; dy: 380; period: 10; phase: 0.72; Art { source: "petal.svg" } }
    Travel { x: 710; y: 660; dx: 126; dy: 380; period: 12.1; phase: 0.03; Art { source: "petal.svg" } }
    Travel { x: 880; y: 518; dx: 93; dy: 380; period: 12.2; phase: 0.38; Art { source: "petal.svg" } }
    Travel { x: 1050; y: 652; dx: 84; dy: 380; period: 8.1; phase: 0.22; Art { source: "petal.svg" } }
}
