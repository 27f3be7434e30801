import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Honeybun Market.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 280; y: 420; dx: 70; dy: 0; period: 28; Art { source: "cloud.svg" } }
    Drift { x: 790; y: 450; dx: -30; dy: -16; period: 5; Art { source: "pigeon.svg" } }
    Sway { x: 330; y: 1650; angle: 12; period: 1.3; Art { source: "pigeon_2.svg" } }
    Sway { x: 740; y: 1690; angle: 12; period: 1.7; Art { source: "pigeon_3.svg" } }
    Actor {
        name: "bakery"; x: 170; y: 1120
        Look { name: "stage_0"; Art { source: "bakery_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "bakery_1.svg" }
            Travel { x: 24; y: -160; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 24; y: -160; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 24; y: -160; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "bakery_2.svg" }
            Travel { x: 56; y: -264; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 56; y: -264; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 56; y: -264; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "bakery_3.svg" }
            Travel { x: 56; y: -340; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 56; y: -340; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 56; y: -340; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
            Pulse { x: -70; y: -310; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
        }
    }
    Actor {
        name: "carousel"; x: 895; y: 1150
        Look {
            name: "stage_0"
            Art { source: "carousel_0.svg" }
            Sway { angle: 7; period: 1.8; Art { source: "rocking_horse.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "carousel_1.svg" }
            Drift { x: 3; y: -72; dx: 0; dy: -20; period: 2; Art { source: "pony.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "carousel_2.svg" }
            Drift { x: -52; y: -72; dx: 0; dy: -20; period: 2; Art { source: "pony.svg" } }
            Drift { x: 58; y: -72; dx: 0; dy: -20; period: 2; phase: 0.4; Art { source: "pony_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "carousel_3.svg" }
            Drift { x: -77; y: -72; dx: 0; dy: -20; period: 2; Art { source: "pony.svg" } }
            Drift { x: 3; y: -72; dx: 0; dy: -20; period: 2; phase: 0.4; Art { source: "pony_2.svg" } }
            Drift { x: 83; y: -72; dx: 0; dy: -20; period: 2; phase: 0.8; Art { source: "pony_3.svg" } }
        }
    }
    Actor {
        name: "stall"; x: 150; y: 1480
        Look { name: "stage_0"; Art { source: "stall_0.svg" } }
        Look { name: "stage_1"; Art { source: "stall_1.svg" } }
        Look { name: "stage_2"; Art { source: "stall_2.svg" } }
        Look { name: "stage_3"; Art { source: "stall_3.svg" } }
    }
    Actor {
        name: "fountain"; x: 925; y: 1490
        Look {
            name: "stage_0"
            Art { source: "fountain_0.svg" }
            Travel { x: -42; y: -66; dx: 0; dy: 26; period: 1; Art { source: "drop.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "fountain_1.svg" }
            Travel { x: -38; y: -96; dx: -12; dy: 50; period: 1.1; Art { source: "drop_2.svg" } }
            Travel { x: 38; y: -96; dx: 12; dy: 50; period: 1.1; phase: 0.5; Art { source: "drop_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "fountain_2.svg" }
            Travel { x: -67; y: -120; dx: -21; dy: 50; period: 1.1; Art { source: "drop_2.svg" } }
            Travel { x: 67; y: -120; dx: 21; dy: 50; period: 1.1; phase: 0.5; Art { source: "drop_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "fountain_3.svg" }
            Travel { x: -83; y: -120; dx: -26; dy: 50; period: 1.1; Art { source: "drop_2.svg" } }
            Travel { x: 83; y: -120; dx: 26; dy: 50; period: 1.1; phase: 0.5; Art { source: "drop_2.svg" } }
            Pulse { x: -60; y: -260; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 70; y: -220; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
}
