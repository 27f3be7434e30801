import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Home by Supper.
LevelView {
    Art { source: "backdrop.svg" }
    Pulse { x: 322; y: 603; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
    Pulse {
        x: 299; y: 601; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
        Art { source: "twinkle.svg" }
    }
    Pulse { x: 690; y: 430; amount: 0.4; fade: 0.5; period: 2; Art { source: "nana_star.svg" } }
    Travel { x: 60; y: 1087; dx: 28; dy: -130; period: 8; phase: 0.26; Art { source: "mote.svg" } }
    Travel { x: 197; y: 1322; dx: -4; dy: -130; period: 7.7; phase: 0.79; Art { source: "mote.svg" } }
    Travel { x: 334; y: 1061; dx: -38; dy: -130; period: 8.2; phase: 0.43; Art { source: "mote.svg" } }
    Travel { x: 471; y: 1495; dx: -40; dy: -130; period: 7; phase: 0.72; Art { source: "mote.svg" } }
    Travel { x: 609; y: 1149; dx: 36; dy: -130; period: 8.4; phase: 0.03; Art { source: "mote.svg" } }
    Travel { x: 746; y: 1017; dx: 3; dy: -130; period: 8.6; phase: 0.38; Art { source: "mote.svg" } }
    Travel { x: 883; y: 1141; dx: -6; dy: -130; period: 5.7; phase: 0.22; Art { source: "mote.svg" } }
    Travel { x: 1020; y: 1285; dx: 0; dy: -130; period: 6.3; phase: 0.23; Art { source: "mote.svg" } }
    Actor {
        name: "telescope"; x: 176; y: 1190
        Look { name: "stage_0"; Art { source: "telescope_0.svg" } }
        Look { name: "stage_1"; Art { source: "telescope_1.svg" } }
        Look { name: "stage_2"; Art { source: "telescope_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "telescope_3.svg" }
            Pulse { x: 150; y: -410; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle_2.svg" } }
        }
    }
    Actor {
        name: "post"; x: 900; y: 1200
        Look { name: "stage_0"; Art { source: "post_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "post_1.svg" }
            Travel { y: -160; dx: -110; dy: -230; period: 6; phase: 0.12; Art { source: "letter.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "post_2.svg" }
            Travel { x: -10; y: -230; dx: -110; dy: -230; period: 6; phase: 0.12; Art { source: "letter.svg" } }
            Travel { x: -10; y: -230; dx: -110; dy: -230; period: 6; phase: 0.45; Art { source: "letter.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "post_3.svg" }
            Spin { x: 14; y: -250; period: 5; Art { source: "pulley.svg" } }
            Travel { x: -10; y: -270; dx: -110; dy: -230; period: 6; phase: 0.12; Art { source: "letter.svg" } }
            Travel { x: -10; y: -270; dx: -110; dy: -230; period: 6; phase: 0.45; Art { source: "letter.svg" } }
            Travel { x: -10; y: -270; dx: -110; dy: -230; period: 6; phase: 0.78; Art { source: "letter.svg" } }
        }
    }
    Actor {
        name: "supper"; x: 156; y: 1500
        Look { name: "stage_0"; Art { source: "supper_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "supper_1.svg" }
            Travel { x: 34; y: -120; dx: 4; dy: -28; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 50; y: -120; dx: 4; dy: -28; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "supper_2.svg" }
            Travel { x: 34; y: -120; dx: 4; dy: -28; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 50; y: -120; dx: 4; dy: -28; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "supper_3.svg" }
            Travel { x: 34; y: -120; dx: 4; dy: -28; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 50; y: -120; dx: 4; dy: -28; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
    }
    Actor {
        name: "band"; x: 930; y: 1510
        Look { name: "stage_0"; Art { source: "band_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "band_1.svg" }
            Travel { x: 40; y: -170; dx: 30; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 40; y: -170; dx: -9; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "band_2.svg" }
            Travel { x: 40; y: -170; dx: 30; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 40; y: -170; dx: -9; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "band_3.svg" }
            Travel { x: 40; y: -170; dx: 30; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 40; y: -170; dx: -9; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
    }
}
