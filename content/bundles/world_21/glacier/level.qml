import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The Chiming Glacier.
LevelView {
    Art { source: "backdrop.svg" }
    Pulse { x: 250; y: 620; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
    Pulse {
        x: 820; y: 520; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
        Art { source: "twinkle.svg" }
    }
    Pulse {
        x: 420; y: 420; amount: 0.35; fade: 0.8; period: 3.2; phase: 0.74
        Art { source: "twinkle.svg" }
    }
    Pulse {
        x: 930; y: 820; amount: 0.35; fade: 0.8; period: 2.2; phase: 0.11
        Art { source: "twinkle.svg" }
    }
    Pulse {
        x: 130; y: 900; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.48
        Art { source: "twinkle.svg" }
    }
    Pulse {
        x: 660; y: 330; amount: 0.35; fade: 0.8; period: 3.2; phase: 0.85
        Art { source: "twinkle.svg" }
    }
    Pulse { x: 540; y: 680; amount: 0.15; fade: 0.8; period: 5; Art { source: "aurora.svg" } }
    Travel { x: 180; y: 1670; dx: 620; dy: 20; period: 16; Art { source: "fish.svg" } }
    Actor {
        name: "igloo"; x: 176; y: 1160
        Look { name: "stage_0"; Art { source: "igloo_0.svg" } }
        Look { name: "stage_1"; Art { source: "igloo_1.svg" } }
        Look { name: "stage_2"; Art { source: "igloo_2.svg" } }
        Look { name: "stage_3"; Art { source: "igloo_3.svg" } }
    }
    Actor {
        name: "organ"; x: 900; y: 1190
        Look { name: "stage_0"; Art { source: "organ_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "organ_1.svg" }
            Travel { x: 50; y: -152; dx: 30; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 50; y: -152; dx: -9; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "organ_2.svg" }
            Travel { x: 50; y: -232; dx: 30; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 50; y: -232; dx: -9; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "organ_3.svg" }
            Travel { x: 50; y: -312; dx: 30; dy: -90; period: 3.6; phase: 0.2; Art { source: "note.svg" } }
            Travel { x: 50; y: -312; dx: -9; dy: -90; period: 3.6; phase: 0.7; Art { source: "note_2.svg" } }
        }
    }
    Actor {
        name: "fishing"; x: 150; y: 1490
        Look {
            name: "stage_0"
            Art { source: "fishing_0.svg" }
            Sway { x: 30; y: -130; angle: 6; period: 2; Art { source: "catch.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "fishing_1.svg" }
            Sway { x: 30; y: -130; angle: 6; period: 2; Art { source: "catch_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "fishing_2.svg" }
            Sway { x: 30; y: -130; angle: 6; period: 2; Art { source: "catch_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "fishing_3.svg" }
            Travel { x: -14; y: -270; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: -14; y: -270; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: -14; y: -270; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
            Sway { x: 30; y: -130; angle: 6; period: 2; Art { source: "catch_2.svg" } }
        }
    }
    Actor {
        name: "rink"; x: 930; y: 1500
        Look {
            name: "stage_0"
            Art { source: "rink_0.svg" }
            Drift {
                x: -16; y: -6; dx: 32; dy: 0; period: 3.2
                Sway { angle: 9; period: 1.6; Art { source: "skater.svg" } }
            }
        }
        Look {
            name: "stage_1"
            Art { source: "rink_1.svg" }
            Drift {
                x: -56; y: -14; dx: 26; dy: 0; period: 3.2
                Sway { angle: 9; period: 1.6; Art { source: "skater_2.svg" } }
            }
            Drift {
                x: 50; y: 6; dx: -26; dy: 0; period: 3.2; phase: 0.5
                Sway { angle: 9; period: 1.6; phase: 0.5; Art { source: "skater_3.svg" } }
            }
        }
        Look {
            name: "stage_2"
            Art { source: "rink_2.svg" }
            Drift {
                x: -70; y: -14; dx: 26; dy: 0; period: 3.2
                Sway { angle: 9; period: 1.6; Art { source: "skater_4.svg" } }
            }
            Drift {
                x: 66; y: -14; dx: -20; dy: 0; period: 3.2; phase: 0.3
                Sway { angle: 9; period: 1.6; phase: 0.3; Art { source: "skater_5.svg" } }
            }
            Drift {
                y: 20; dx: -30; dy: 0; period: 3.2; phase: 0.5
                Sway { angle: 9; period: 1.6; phase: 0.5; Art { source: "skater_6.svg" } }
            }
        }
        Look {
            name: "stage_3"
            Art { source: "rink_3.svg" }
            Drift {
                x: -10; y: -24; dx: 20; dy: 0; period: 3
                Sway { angle: 5; period: 2; Art { source: "skater_7.svg" } }
            }
            Drift {
                x: 84; y: 4; dx: -16; dy: 0; period: 3.2; phase: 0.3
                Sway { angle: 9; period: 1.6; phase: 0.3; Art { source: "skater_8.svg" } }
            }
            Drift {
                x: -88; y: 10; dx: 20; dy: 0; period: 3.2; phase: 0.5
                Sway { angle: 9; period: 1.6; phase: 0.5; Art { source: "skater_3.svg" } }
            }
            Drift {
                x: 10; y: 34; dx: -34; dy: 0; period: 3.2; phase: 0.8
                Sway { angle: 9; period: 1.6; phase: 0.8; Art { source: "skater_9.svg" } }
            }
        }
    }
}
