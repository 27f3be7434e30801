import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Windmill Downs.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 360; y: 490; dx: 40; dy: -30; period: 14; Art { source: "balloon.svg" } }
    Travel { y: 781; dx: 448; dy: 120; period: 10.3; phase: 0.26; Art { source: "leaf.svg" } }
    Travel { x: 175; y: 997; dx: 416; dy: 120; period: 9.8; phase: 0.79; Art { source: "leaf.svg" } }
    Travel { x: 350; y: 756; dx: 382; dy: 120; period: 10.6; phase: 0.43; Art { source: "leaf.svg" } }
    Travel { x: 525; y: 1157; dx: 380; dy: 120; period: 9; phase: 0.72; Art { source: "leaf.svg" } }
    Travel { x: 700; y: 837; dx: 456; dy: 120; period: 10.9; phase: 0.03; Art { source: "leaf.svg" } }
    Actor {
        name: "scarecrow"; x: 170; y: 1110
        Look { name: "stage_0"; Art { source: "scarecrow_0.svg" } }
        Look { name: "stage_1"; Art { source: "scarecrow_1.svg" } }
        Look { name: "stage_2"; Art { source: "scarecrow_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "scarecrow_3.svg" }
            Travel { x: -91; y: -276; dx: -27; dy: -96; period: 3; phase: 0.1; Art { source: "note.svg" } }
            Travel { x: 101; y: -276; dx: 30; dy: -96; period: 3; phase: 0.6; Art { source: "note.svg" } }
        }
    }
    Actor {
        name: "windmill"; x: 890; y: 1160
        Look {
            name: "stage_0"
            Art { source: "windmill_0.svg" }
            Spin { y: -130; period: 3; Art { source: "pinwheel.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "windmill_1.svg" }
            Spin { y: -148; period: 14; Art { source: "sails.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "windmill_2.svg" }
            Spin { y: -203; period: 14; Art { source: "sails_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "windmill_3.svg" }
            Spin { y: -248; period: 14; Art { source: "sails_3.svg" } }
        }
    }
    Actor {
        name: "pumpkins"; x: 150; y: 1480
        Look { name: "stage_0"; Art { source: "pumpkins_0.svg" } }
        Look { name: "stage_1"; Art { source: "pumpkins_1.svg" } }
        Look { name: "stage_2"; Art { source: "pumpkins_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "pumpkins_3.svg" }
            Travel { x: 56; y: -222; dx: 21; dy: -88; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 56; y: -222; dx: 21; dy: -88; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 56; y: -222; dx: 21; dy: -88; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    Actor {
        name: "hives"; x: 925; y: 1490
        Look {
            name: "stage_0"
            Art { source: "hives_0.svg" }
            Drift { x: -67; y: -112; dx: 53; dy: -29; period: 1.9; Art { source: "bee.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "hives_1.svg" }
            Drift { x: -50; y: -140; dx: 40; dy: -22; period: 1.9; Art { source: "bee_2.svg" } }
            Drift { x: 50; y: -164; dx: -34; dy: -22; period: 2.3; phase: 0.3; Art { source: "bee_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "hives_2.svg" }
            Drift { x: -50; y: -150; dx: 40; dy: -22; period: 1.9; Art { source: "bee_2.svg" } }
            Drift { x: 50; y: -174; dx: -34; dy: -22; period: 2.3; phase: 0.3; Art { source: "bee_2.svg" } }
            Drift { x: -10; y: -206; dx: 50; dy: -22; period: 2.7; phase: 0.6; Art { source: "bee_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "hives_3.svg" }
            Drift { x: -50; y: -200; dx: 40; dy: -22; period: 1.9; Art { source: "bee_2.svg" } }
            Drift { x: 50; y: -224; dx: -34; dy: -22; period: 2.3; phase: 0.3; Art { source: "bee_2.svg" } }
            Drift { x: -10; y: -256; dx: 50; dy: -22; period: 2.7; phase: 0.6; Art { source: "bee_2.svg" } }
            Drift { x: 86; y: -170; dx: -20; dy: -22; period: 3.1; phase: 0.9; Art { source: "bee_2.svg" } }
        }
    }
    Sway { x: 40; y: 1720; angle: 5; period: 3; Art { source: "wheat.svg" } }
    Sway { x: 1040; y: 1720; angle: 5; period: 3.4; phase: 0.4; Art { source: "wheat.svg" } }
}
