import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Nana’s Star.
LevelView {
    Art { source: "backdrop.svg" }
    Pulse { x: 250; y: 560; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
    Pulse {
        x: 560; y: 480; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
        Art { source: "twinkle.svg" }
    }
    Pulse {
        x: 830; y: 760; amount: 0.35; fade: 0.8; period: 3.2; phase: 0.74
        Art { source: "twinkle.svg" }
    }
    Pulse {
        x: 640; y: 900; amount: 0.35; fade: 0.8; period: 2.2; phase: 0.11
        Art { source: "twinkle.svg" }
    }
    Pulse {
        x: 90; y: 1300; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.48
        Art { source: "twinkle.svg" }
    }
    Pulse {
        x: 1000; y: 1290; amount: 0.35; fade: 0.8; period: 3.2; phase: 0.85
        Art { source: "twinkle.svg" }
    }
    Travel { x: 860; y: 380; dx: -480; dy: 220; period: 5; phase: 0.3; Art { source: "comet.svg" } }
    Actor {
        name: "seedlings"; x: 166; y: 1020
        Look {
            name: "stage_0"
            Sway { angle: 4; period: 3.28; Art { source: "starflower.svg" } }
            Item { Art { source: "moss.svg" } }
        }
        Look {
            name: "stage_1"
            Sway { x: -6; y: 1; angle: 4; period: 3.55; Art { source: "starflower_2.svg" } }
            Sway { x: 45; y: 11; angle: 4; period: 3.27; Art { source: "starflower_3.svg" } }
            Item { Art { source: "moss_2.svg" } }
        }
        Look {
            name: "stage_2"
            Sway { angle: 4; period: 3.8; Art { source: "starflower_4.svg" } }
            Sway { x: -48; y: 12; angle: 4; period: 3.42; Art { source: "starflower_5.svg" } }
            Sway { x: 48; y: 12; angle: 4; period: 3.45; Art { source: "starflower_6.svg" } }
            Item { Art { source: "moss_3.svg" } }
        }
        Look {
            name: "stage_3"
            Sway { angle: 4; period: 4.1; Art { source: "starflower_7.svg" } }
            Sway { x: -33; y: 8; angle: 4; period: 3.7; Art { source: "starflower_8.svg" } }
            Sway { x: 36; y: 9; angle: 4; period: 3.73; Art { source: "starflower_9.svg" } }
            Sway { x: -69; y: 17; angle: 4; period: 3.31; Art { source: "starflower_10.svg" } }
            Sway { x: 72; y: 17; angle: 4; period: 3.33; Art { source: "starflower_11.svg" } }
            Item { Art { source: "moss_4.svg" } }
        }
    }
    Actor {
        name: "sign"; x: 876; y: 1026
        Look {
            name: "stage_0"
            Art { source: "sign_0.svg" }
            Pulse { x: -49; y: -207; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle_2.svg" } }
            Pulse {
                x: -50; y: -63; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle_2.svg" }
            }
        }
        Look {
            name: "stage_1"
            Art { source: "sign_1.svg" }
            Pulse { x: -13; y: -306; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle_2.svg" } }
            Pulse {
                x: -50; y: -63; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle_2.svg" }
            }
        }
        Look {
            name: "stage_2"
            Art { source: "sign_2.svg" }
            Pulse { x: 97; y: -90; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle_2.svg" } }
            Pulse {
                x: -50; y: -63; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle_2.svg" }
            }
        }
        Look {
            name: "stage_3"
            Art { source: "sign_3.svg" }
            Pulse { x: -13; y: -59; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle_2.svg" } }
            Pulse {
                x: -50; y: -63; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle_2.svg" }
            }
        }
    }
    Actor {
        name: "basket"; x: 196; y: 1446
        Look { name: "stage_0"; Art { source: "basket_0.svg" } }
        Look { name: "stage_1"; Art { source: "basket_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "basket_2.svg" }
            Drift { x: -130; y: -112; dx: -5; dy: -13; period: 2.4; Art { source: "starlet.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "basket_3.svg" }
            Drift { x: -130; y: -112; dx: -5; dy: -13; period: 2.4; Art { source: "starlet.svg" } }
            Drift { x: -76; y: -238; dx: -4; dy: -11; period: 3; phase: 0.4; Art { source: "starlet_2.svg" } }
        }
    }
    Actor {
        name: "porch"; x: 880; y: 1456
        Look {
            name: "stage_0"
            Art { source: "porch_0.svg" }
            Travel { x: 20; y: -105; dx: 13; dy: -30; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: 39; y: -99; dx: 13; dy: -30; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "porch_1.svg" }
            Sway { angle: 6; period: 2.6; Art { source: "rocker.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "porch_2.svg" }
            Sway { x: -92; y: -12; angle: 6; period: 2.6; Art { source: "rocker_2.svg" } }
            Travel { x: 101; y: -200; dx: 55; dy: -99; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 101; y: -200; dx: 55; dy: -99; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 101; y: -200; dx: 55; dy: -99; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "porch_3.svg" }
            Sway { x: -92; y: -12; angle: 6; period: 2.6; Art { source: "rocker_2.svg" } }
            Travel { x: 115; y: -248; dx: 55; dy: -99; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 115; y: -248; dx: 55; dy: -99; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 115; y: -248; dx: 55; dy: -99; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
}
