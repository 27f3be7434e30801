import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Hushpine Wood.
LevelView {
    Art { source: "backdrop.svg" }
    Sway { x: 740; y: 756; angle: 8; period: 2.6; Art { source: "mitten.svg" } }
    Sway { x: 560; y: 716; angle: 8; period: 2.6; phase: 0.5; Art { source: "mitten.svg" } }
    Travel { x: 40; y: 447; dx: -22; dy: 420; period: 9.1; phase: 0.26; Art { source: "snow.svg" } }
    Travel { x: 117; y: 761; dx: -54; dy: 420; period: 8.7; phase: 0.79; Art { source: "snow.svg" } }
    Travel { x: 194; y: 412; dx: -88; dy: 420; period: 9.4; phase: 0.43; Art { source: "snow.svg" } }
    Travel { x: 271; y: 993; dx: -90; dy: 420; period: 8; phase: 0.72; Art { source: "snow.svg" } }
    Travel { x: 348; y: 529; dx: -14; dy: 420; period: 9.6; phase: 0.03; Art { source: "snow.svg" } }
    Travel { x: 425; y: 352; dx: -47; dy: 420; period: 9.8; phase: 0.38; Art { source: "snow.svg" } }
    Travel { x: 502; y: 518; dx: -56; dy: 420; period: 6.5; phase: 0.22; Art { source: "snow.svg" } }
    Travel { x: 578; y: 711; dx: -50; dy: 420; period: 7.2; phase: 0.23; Art { source: "snow.svg" } }
    Travel { x: 655; y: 520; dx: -53; dy: 420; period: 7.4; phase: 0.02; Art { source: "snow.svg" } }
    Travel { x: 732; y: 1059; dx: -45; dy: 420; period: 8.7; phase: 0.19; Art { source: "snow.svg" } }
    Travel { x: 809; y: 1194; dx: -21; dy: 420; period: 6.8; phase: 0.33; Art { source: "snow.svg" } }
    Travel { x: 886; y: 958; dx: -33; dy: 420; period: 9.8; phase: 0.42; Art { source: "snow.svg" } }
    Travel { x: 963; y: 1052; dx: -36; dy: 420; period: 7.5; phase: 0.59; Art { source: "snow.svg" } }
    Travel { x: 1040; y: 1098; dx: -22; dy: 420; period: 8.2; phase: 0.59; Art { source: "snow.svg" } }
    Actor {
        name: "mittens"; x: 170; y: 1170
        Look { name: "stage_0"; Art { source: "mittens_0.svg" } }
        Look { name: "stage_1"; Art { source: "mittens_1.svg" } }
        Look { name: "stage_2"; Art { source: "mittens_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "mittens_3.svg" }
            Pulse { y: -418; amount: 0.1; period: 2; Art { source: "top.svg" } }
        }
    }
    Actor {
        name: "slide"; x: 900; y: 1180
        Look { name: "stage_0"; Art { source: "slide_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "slide_1.svg" }
            Drift { y: -45; dx: -30; dy: 18; period: 2; Art { source: "sledge.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "slide_2.svg" }
            Drift { y: -85; dx: -30; dy: 34; period: 2; Art { source: "sledge_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "slide_3.svg" }
            Drift { y: -120; dx: -30; dy: 48; period: 2; Art { source: "sledge_2.svg" } }
        }
    }
    Actor {
        name: "cocoa"; x: 160; y: 1500
        Look {
            name: "stage_0"
            Art { source: "cocoa_0.svg" }
            Pulse { y: -18; amount: 0.12; period: 0.8; Art { source: "fire.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "cocoa_1.svg" }
            Pulse { y: -13; amount: 0.12; period: 0.8; Art { source: "fire_2.svg" } }
            Travel { x: -64; y: -140; dx: 4; dy: -32; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: -44; y: -140; dx: 4; dy: -32; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "cocoa_2.svg" }
            Pulse { y: -13; amount: 0.12; period: 0.8; Art { source: "fire_2.svg" } }
            Travel { x: -64; y: -140; dx: 4; dy: -32; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: -44; y: -140; dx: 4; dy: -32; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "cocoa_3.svg" }
            Pulse { y: -13; amount: 0.12; period: 0.8; Art { source: "fire_2.svg" } }
            Travel { x: -64; y: -140; dx: 4; dy: -32; period: 3.2; phase: 0.15; Art { source: "steam.svg" } }
            Travel { x: -44; y: -140; dx: 4; dy: -32; period: 3.2; phase: 0.62; Art { source: "steam.svg" } }
        }
    }
    Actor {
        name: "snowmen"; x: 930; y: 1510
        Look { name: "stage_0"; Art { source: "snowmen_0.svg" } }
        Look { name: "stage_1"; Art { source: "snowmen_1.svg" } }
        Look { name: "stage_2"; Art { source: "snowmen_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "snowmen_3.svg" }
            Pulse { x: -80; y: -240; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 84; y: -200; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
}
