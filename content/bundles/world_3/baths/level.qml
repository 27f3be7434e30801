import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The Winter Baths.
LevelView {
    Art { source: "backdrop.svg" }
    Travel { x: 519; y: 820; dx: 8; dy: -63; period: 4; phase: 0.1; Art { source: "steam.svg" } }
    Travel { x: 564; y: 820; dx: 8; dy: -63; period: 4; phase: 0.45; Art { source: "steam.svg" } }
    Travel { x: 605; y: 820; dx: 8; dy: -63; period: 4; phase: 0.78; Art { source: "steam.svg" } }
    Travel { x: 433; y: 900; dx: 8; dy: -56; period: 4; phase: 0.1; Art { source: "steam_2.svg" } }
    Travel { x: 473; y: 900; dx: 8; dy: -56; period: 4; phase: 0.45; Art { source: "steam_2.svg" } }
    Travel { x: 510; y: 900; dx: 8; dy: -56; period: 4; phase: 0.78; Art { source: "steam_2.svg" } }
    Drift { x: 270; y: 1690; dx: 0; dy: -5; period: 3.4; Art { source: "bather.svg" } }
    Drift { x: 810; y: 1694; dx: 0; dy: -5; period: 3.4; phase: 0.5; Art { source: "bather_2.svg" } }
    Travel { x: 303; y: 1330; dx: 8; dy: -56; period: 4; phase: 0.1; Art { source: "steam_2.svg" } }
    Travel { x: 343; y: 1330; dx: 8; dy: -56; period: 4; phase: 0.45; Art { source: "steam_2.svg" } }
    Travel { x: 380; y: 1330; dx: 8; dy: -56; period: 4; phase: 0.78; Art { source: "steam_2.svg" } }
    Travel { x: 713; y: 1360; dx: 8; dy: -56; period: 4; phase: 0.1; Art { source: "steam_2.svg" } }
    Travel { x: 753; y: 1360; dx: 8; dy: -56; period: 4; phase: 0.45; Art { source: "steam_2.svg" } }
    Travel { x: 790; y: 1360; dx: 8; dy: -56; period: 4; phase: 0.78; Art { source: "steam_2.svg" } }
    Travel { x: 30; y: 434; dx: -22; dy: 380; period: 10.3; phase: 0.26; Art { source: "snow.svg" } }
    Travel { x: 143; y: 795; dx: -54; dy: 380; period: 9.8; phase: 0.79; Art { source: "snow.svg" } }
    Travel { x: 257; y: 394; dx: -88; dy: 380; period: 10.6; phase: 0.43; Art { source: "snow.svg" } }
    Travel { x: 370; y: 1062; dx: -90; dy: 380; period: 9; phase: 0.72; Art { source: "snow.svg" } }
    Travel { x: 483; y: 529; dx: -14; dy: 380; period: 10.9; phase: 0.03; Art { source: "snow.svg" } }
    Travel { x: 597; y: 325; dx: -47; dy: 380; period: 11; phase: 0.38; Art { source: "snow.svg" } }
    Travel { x: 710; y: 517; dx: -56; dy: 380; period: 7.3; phase: 0.22; Art { source: "snow.svg" } }
    Travel { x: 823; y: 738; dx: -50; dy: 380; period: 8.1; phase: 0.23; Art { source: "snow.svg" } }
    Travel { x: 937; y: 519; dx: -53; dy: 380; period: 8.4; phase: 0.02; Art { source: "snow.svg" } }
    Travel { x: 1050; y: 1138; dx: -45; dy: 380; period: 9.8; phase: 0.19; Art { source: "snow.svg" } }
    Actor {
        name: "towels"; x: 175; y: 1130
        Look {
            name: "stage_0"
            Art { source: "towels_0.svg" }
            Sway { y: -112; angle: 5; period: 2.6; Art { source: "towel.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "towels_1.svg" }
            Sway { x: -46; y: -132; angle: 5; period: 2.6; Art { source: "towel.svg" } }
            Sway { x: 46; y: -132; angle: 5; period: 2.6; phase: 0.27; Art { source: "towel_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "towels_2.svg" }
            Sway { x: -74; y: -152; angle: 5; period: 2.6; Art { source: "towel.svg" } }
            Sway { y: -152; angle: 5; period: 2.6; phase: 0.27; Art { source: "towel_2.svg" } }
            Sway { x: 74; y: -152; angle: 5; period: 2.6; phase: 0.54; Art { source: "towel_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "towels_3.svg" }
            Sway { x: -88; y: -252; angle: 5; period: 2.6; Art { source: "towel.svg" } }
            Sway { y: -252; angle: 5; period: 2.6; phase: 0.27; Art { source: "towel_2.svg" } }
            Sway { x: 88; y: -252; angle: 5; period: 2.6; phase: 0.54; Art { source: "towel_3.svg" } }
            Sway { x: -88; y: -146; angle: 5; period: 2.6; Art { source: "towel_2.svg" } }
            Sway { y: -146; angle: 5; period: 2.6; phase: 0.27; Art { source: "towel_3.svg" } }
            Sway { x: 88; y: -146; angle: 5; period: 2.6; phase: 0.54; Art { source: "towel_4.svg" } }
        }
    }
    Actor {
        name: "bathhouse"; x: 890; y: 1130
        Look { name: "stage_0"; Art { source: "bathhouse_0.svg" } }
        Look { name: "stage_1"; Art { source: "bathhouse_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "bathhouse_2.svg" }
            Travel { x: 52; y: -250; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 52; y: -250; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 52; y: -250; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "bathhouse_3.svg" }
            Travel { x: 96; y: -230; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 96; y: -230; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 96; y: -230; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    Actor {
        name: "tub"; x: 150; y: 1540
        Look {
            name: "stage_0"
            Art { source: "tub_0.svg" }
            Travel { x: -23; y: -76; dx: 8; dy: -35; period: 4; phase: 0.1; Art { source: "steam_3.svg" } }
            Travel { x: 2; y: -76; dx: 8; dy: -35; period: 4; phase: 0.45; Art { source: "steam_3.svg" } }
            Travel { x: 25; y: -76; dx: 8; dy: -35; period: 4; phase: 0.78; Art { source: "steam_3.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "tub_1.svg" }
            Travel { x: -28; y: -136; dx: 8; dy: -43; period: 4; phase: 0.1; Art { source: "steam_4.svg" } }
            Travel { x: 2; y: -136; dx: 8; dy: -43; period: 4; phase: 0.45; Art { source: "steam_4.svg" } }
            Travel { x: 31; y: -136; dx: 8; dy: -43; period: 4; phase: 0.78; Art { source: "steam_4.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "tub_2.svg" }
            Travel { x: -34; y: -144; dx: 8; dy: -52; period: 4; phase: 0.1; Art { source: "steam_5.svg" } }
            Travel { x: 3; y: -144; dx: 8; dy: -52; period: 4; phase: 0.45; Art { source: "steam_5.svg" } }
            Travel { x: 37; y: -144; dx: 8; dy: -52; period: 4; phase: 0.78; Art { source: "steam_5.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "tub_3.svg" }
            Travel { x: -40; y: -150; dx: 8; dy: -60; period: 4; phase: 0.1; Art { source: "steam_6.svg" } }
            Travel { x: 3; y: -150; dx: 8; dy: -60; period: 4; phase: 0.45; Art { source: "steam_6.svg" } }
            Travel { x: 43; y: -150; dx: 8; dy: -60; period: 4; phase: 0.78; Art { source: "steam_6.svg" } }
        }
    }
    Actor {
        name: "cocoa"; x: 935; y: 1540
        Look {
            name: "stage_0"
            Art { source: "cocoa_0.svg" }
            Travel { x: -16; y: -96; dx: 8; dy: -24; period: 4; phase: 0.1; Art { source: "steam_7.svg" } }
            Travel { x: 1; y: -96; dx: 8; dy: -24; period: 4; phase: 0.45; Art { source: "steam_7.svg" } }
            Travel { x: 18; y: -96; dx: 8; dy: -24; period: 4; phase: 0.78; Art { source: "steam_7.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "cocoa_1.svg" }
            Travel { x: -18; y: -176; dx: 8; dy: -28; period: 4; phase: 0.1; Art { source: "steam_8.svg" } }
            Travel { x: 2; y: -176; dx: 8; dy: -28; period: 4; phase: 0.45; Art { source: "steam_8.svg" } }
            Travel { x: 20; y: -176; dx: 8; dy: -28; period: 4; phase: 0.78; Art { source: "steam_8.svg" } }
        }
        Look { name: "stage_2"; Art { source: "cocoa_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "cocoa_3.svg" }
            Travel { x: -29; y: -366; dx: 8; dy: -35; period: 4; phase: 0.1; Art { source: "steam_3.svg" } }
            Travel { x: -4; y: -366; dx: 8; dy: -35; period: 4; phase: 0.45; Art { source: "steam_3.svg" } }
            Travel { x: 19; y: -366; dx: 8; dy: -35; period: 4; phase: 0.78; Art { source: "steam_3.svg" } }
        }
    }
    CutSceneActor {
        objectName: "bear"; x: 540; y: 1545
        animator: PuppetAnimator { id: bearMoves; figure: bearFigure }
        Puppet {
            id: bearFigure
            ground: Art { source: "bear_ground.svg" }
            body: Art { source: "bear_body.svg" }
            leftArm: Art { source: "bear_left_arm.svg" }
            rightArm: Art { source: "bear_right_arm.svg" }
            foldedArms: Art { source: "bear_folded_arms.svg" }
            head: Art { source: "bear_head.svg" }
            eyesOpen: Art { source: "bear_eyes_open.svg" }
            eyesShut: Art { source: "bear_eyes_shut.svg" }
            eyesHappy: Art { source: "bear_eyes_happy.svg" }
            mouthShut: Art { source: "bear_mouth_shut.svg" }
            mouthOpen: Art { source: "bear_mouth_open.svg" }
        }
        ScenePrayer {
            animator: bearMoves
            prayingStates: bearMoves.prayingStates
            idleStates: bearMoves.idleStates
        }
    }
}
