import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Weather Peak.
LevelView {
    Art { source: "backdrop.svg" }
    Pulse { x: 800; y: 600; amount: 0.1; fade: 1; period: 3; Art { source: "lightning.svg" } }
    Travel { x: 100; y: 582; dx: 408; dy: -30; period: 4.6; phase: 0.26; Art { source: "gust.svg" } }
    Travel { x: 300; y: 748; dx: 376; dy: -30; period: 4.4; phase: 0.79; Art { source: "gust.svg" } }
    Travel { x: 500; y: 563; dx: 342; dy: -30; period: 4.7; phase: 0.43; Art { source: "gust.svg" } }
    Drift { x: 330; y: 1330; dx: -70; dy: 0; period: 17; Art { source: "cloud.svg" } }
    Actor {
        name: "works"; x: 160; y: 1124
        Look {
            name: "stage_0"
            Art { source: "works_0.svg" }
            Travel { x: 80; y: -96; dx: 50; dy: -110; period: 6; phase: 0.2; Art { source: "puff.svg" } }
            Travel { x: 80; y: -96; dx: 50; dy: -110; period: 6; phase: 0.7; Art { source: "puff.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "works_1.svg" }
            Travel { x: 24; y: -204; dx: 50; dy: -110; period: 6; phase: 0.2; Art { source: "puff_2.svg" } }
            Travel { x: 24; y: -204; dx: 50; dy: -110; period: 6; phase: 0.7; Art { source: "puff_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "works_2.svg" }
            Spin { x: -78; y: -56; period: 5; Art { source: "cog.svg" } }
            Travel { x: 34; y: -249; dx: 50; dy: -110; period: 6; phase: 0.2; Art { source: "puff_3.svg" } }
            Travel { x: 34; y: -249; dx: 50; dy: -110; period: 6; phase: 0.7; Art { source: "puff_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "works_3.svg" }
            Spin { x: -92; y: -56; period: 5; Art { source: "cog.svg" } }
            Travel { x: 40; y: -276; dx: 50; dy: -110; period: 6; phase: 0.2; Art { source: "puff_4.svg" } }
            Travel { x: 40; y: -276; dx: 50; dy: -110; period: 6; phase: 0.7; Art { source: "puff_4.svg" } }
        }
    }
    Actor {
        name: "balloon"; x: 890; y: 1174
        Look { name: "stage_0"; Art { source: "balloon_0.svg" } }
        Look { name: "stage_1"; Art { source: "balloon_1.svg" } }
        Look {
            name: "stage_2"
            Sway { y: -62; angle: 2.5; period: 4; Art { source: "envelope.svg" } }
            Art { source: "balloon_2.svg" }
        }
        Look {
            name: "stage_3"
            Sway { y: -62; angle: 2.5; period: 4; Art { source: "envelope_2.svg" } }
            Art { source: "balloon_3.svg" }
        }
    }
    Actor {
        name: "vane"; x: 150; y: 1490
        Look {
            name: "stage_0"
            Art { source: "vane_0.svg" }
            Sway { x: -20; y: -116; angle: 8; period: 1.4; Art { source: "windsock.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "vane_1.svg" }
            Sway { y: -125; angle: 7; period: 2; Art { source: "cock.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "vane_2.svg" }
            Sway { y: -198; angle: 7; period: 2; Art { source: "cock_2.svg" } }
            Spin { x: 74; y: -84; period: 1.8; Art { source: "cups.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "vane_3.svg" }
            Spin { x: -96; y: -144; period: 1.8; Art { source: "cups_2.svg" } }
            Sway { x: 64; y: -154; angle: 8; period: 1.4; Art { source: "windsock_2.svg" } }
            Sway { y: -245; angle: 7; period: 2; Art { source: "cock_3.svg" } }
        }
    }
    Actor {
        name: "jars"; x: 940; y: 1506
        Look { name: "stage_0"; Art { source: "jars_0.svg" } }
        Look { name: "stage_1"; Art { source: "jars_1.svg" } }
        Look { name: "stage_2"; Art { source: "jars_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "jars_3.svg" }
            Pulse { x: -60; y: -150; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 70; y: -60; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
}
