import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Goat’s Leap.
LevelView {
    Art { source: "backdrop.svg" }
    Drift {
        x: 470; y: 666; dx: 130; dy: -4; period: 14
        Sway { angle: 6; period: 1.8; Art { source: "tightrope_goat.svg" } }
    }
    Travel { x: 260; y: 754; dx: 88; dy: 420; period: 10.3; phase: 0.26; Art { source: "mote.svg" } }
    Travel { x: 400; y: 898; dx: 56; dy: 420; period: 9.8; phase: 0.79; Art { source: "mote.svg" } }
    Travel { x: 540; y: 738; dx: 22; dy: 420; period: 10.6; phase: 0.43; Art { source: "mote.svg" } }
    Travel { x: 680; y: 1005; dx: 20; dy: 420; period: 9; phase: 0.72; Art { source: "mote.svg" } }
    Travel { x: 820; y: 792; dx: 96; dy: 420; period: 10.9; phase: 0.03; Art { source: "mote.svg" } }
    Drift { x: 540; y: 1700; dx: 90; dy: 0; period: 16; Art { source: "mist.svg" } }
    Actor {
        name: "acrobats"; x: 160; y: 1100
        Look { name: "stage_0"; Art { source: "acrobats_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "acrobats_1.svg" }
            Sway { y: -96; angle: 5; period: 1.6; Art { source: "goats.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "acrobats_2.svg" }
            Sway { x: 10; y: -152; angle: 4; period: 1.8; Art { source: "goats_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "acrobats_3.svg" }
            Sway { y: -138; angle: 3; period: 2; Art { source: "goats_3.svg" } }
        }
    }
    Actor {
        name: "circus"; x: 910; y: 1120
        Look { name: "stage_0"; Art { source: "circus_0.svg" } }
        Look { name: "stage_1"; Art { source: "circus_1.svg" } }
        Look { name: "stage_2"; Art { source: "circus_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "circus_3.svg" }
            Pulse { x: -70; y: -290; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 80; y: -300; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "horns"; x: 140; y: 1490
        Look { name: "stage_0"; Art { source: "horns_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "horns_1.svg" }
            Travel { x: 90; y: -140; dx: 20; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 90; y: -140; dx: -6; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "horns_2.svg" }
            Travel { x: 90; y: -190; dx: 20; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 90; y: -190; dx: -6; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "horns_3.svg" }
            Travel { x: 90; y: -240; dx: 20; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 90; y: -240; dx: -6; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
    }
    Actor {
        name: "cheese"; x: 946; y: 1530
        Look { name: "stage_0"; Art { source: "cheese_0.svg" } }
        Look { name: "stage_1"; Art { source: "cheese_1.svg" } }
        Look { name: "stage_2"; Art { source: "cheese_2.svg" } }
        Look { name: "stage_3"; Art { source: "cheese_3.svg" } }
    }
}
