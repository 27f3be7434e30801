import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Firefly Wood.
LevelView {
    Art { source: "backdrop.svg" }
    Actor {
        name: "tea"; x: 175; y: 1130
        Look { name: "stage_0"; Art { source: "tea_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "tea_1.svg" }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "tea_2.svg" }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "tea_3.svg" }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: -42; y: -104; dx: 13; dy: -55; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    Actor {
        name: "library"; x: 890; y: 1160
        Look { name: "stage_0"; Art { source: "library_0.svg" } }
        Look { name: "stage_1"; Art { source: "library_1.svg" } }
        Look { name: "stage_2"; Art { source: "library_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "library_3.svg" }
            Sway { x: -116; y: -272; angle: 6; period: 3; Art { source: "lamp.svg" } }
        }
    }
    Actor {
        name: "mushrooms"; x: 150; y: 1480
        Look { name: "stage_0"; Art { source: "mushrooms_0.svg" } }
        Look { name: "stage_1"; Art { source: "mushrooms_1.svg" } }
        Look { name: "stage_2"; Art { source: "mushrooms_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "mushrooms_3.svg" }
            Sway { x: 104; y: -118; angle: 7; period: 2.5; Art { source: "lamp_2.svg" } }
            Pulse { x: -90; y: -230; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
        }
    }
    Actor {
        name: "jars"; x: 925; y: 1490
        Look { name: "stage_0"; Art { source: "jars_0.svg" } }
        Look { name: "stage_1"; Art { source: "jars_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "jars_2.svg" }
            Sway { x: -72; y: -214; angle: 6; period: 2.8; Art { source: "jar.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "jars_3.svg" }
            Sway { x: -98; y: -232; angle: 6; period: 2.8; Art { source: "jar_2.svg" } }
            Sway { x: 102; y: -212; angle: 6; period: 2.8; phase: 0.5; Art { source: "jar_3.svg" } }
        }
    }
    Travel { x: 40; y: 921; dx: 28; dy: -150; period: 8; phase: 0.26; Art { source: "firefly.svg" } }
    Travel { x: 131; y: 1246; dx: -4; dy: -150; period: 7.7; phase: 0.79; Art { source: "firefly.svg" } }
    Travel { x: 222; y: 884; dx: -38; dy: -150; period: 8.2; phase: 0.43; Art { source: "firefly.svg" } }
    Travel { x: 313; y: 1486; dx: -40; dy: -150; period: 7; phase: 0.72; Art { source: "firefly.svg" } }
    Travel { x: 404; y: 1006; dx: 36; dy: -150; period: 8.4; phase: 0.03; Art { source: "firefly.svg" } }
    Travel { x: 495; y: 823; dx: 3; dy: -150; period: 8.6; phase: 0.38; Art { source: "firefly.svg" } }
    Travel { x: 585; y: 995; dx: -6; dy: -150; period: 5.7; phase: 0.22; Art { source: "firefly.svg" } }
    Travel { x: 676; y: 1194; dx: 0; dy: -150; period: 6.3; phase: 0.23; Art { source: "firefly.svg" } }
    Travel { x: 767; y: 997; dx: -3; dy: -150; period: 6.5; phase: 0.02; Art { source: "firefly.svg" } }
    Travel { x: 858; y: 1554; dx: 5; dy: -150; period: 7.6; phase: 0.19; Art { source: "firefly.svg" } }
    Travel { x: 949; y: 1693; dx: 29; dy: -150; period: 6; phase: 0.33; Art { source: "firefly.svg" } }
    Travel { x: 1040; y: 1449; dx: 17; dy: -150; period: 8.5; phase: 0.42; Art { source: "firefly.svg" } }
}
