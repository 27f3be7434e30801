import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Snowbell Pass.
LevelView {
    Art { source: "backdrop.svg" }
    Actor {
        name: "bells"; x: 175; y: 1120
        Look {
            name: "stage_0"
            Art { source: "bells_0.svg" }
            Sway { y: -111; angle: 10; period: 2; Art { source: "bell.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "bells_1.svg" }
            Sway { y: -154; angle: 10; period: 2; Art { source: "bell_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "bells_2.svg" }
            Sway { x: -40; y: -204; angle: 10; period: 2; Art { source: "bell_3.svg" } }
            Sway { x: 40; y: -204; angle: 10; period: 2.3; phase: 0.3; Art { source: "bell_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "bells_3.svg" }
            Sway { x: -70; y: -234; angle: 10; period: 2; Art { source: "bell_4.svg" } }
            Sway { y: -234; angle: 10; period: 2.3; phase: 0.3; Art { source: "bell_5.svg" } }
            Sway { x: 70; y: -234; angle: 10; period: 2.6; phase: 0.6; Art { source: "bell_4.svg" } }
        }
    }
    Actor {
        name: "inn"; x: 895; y: 1150
        Look { name: "stage_0"; Art { source: "inn_0.svg" } }
        Look { name: "stage_1"; Art { source: "inn_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "inn_2.svg" }
            Travel { x: 52; y: -246; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 52; y: -246; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 52; y: -246; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "inn_3.svg" }
            Travel { x: 22; y: -366; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 22; y: -366; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 22; y: -366; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    Actor {
        name: "snowfolk"; x: 150; y: 1480
        Look { name: "stage_0"; Art { source: "snowfolk_0.svg" } }
        Look { name: "stage_1"; Art { source: "snowfolk_1.svg" } }
        Look { name: "stage_2"; Art { source: "snowfolk_2.svg" } }
        Look { name: "stage_3"; Art { source: "snowfolk_3.svg" } }
    }
    Actor {
        name: "spring"; x: 925; y: 1490
        Look {
            name: "stage_0"
            Art { source: "spring_0.svg" }
            Travel { x: 33; y: -51; dx: 21; dy: -90; period: 4.5; phase: 0.1; Art { source: "smoke_2.svg" } }
            Travel { x: 33; y: -51; dx: 21; dy: -90; period: 4.5; phase: 0.43; Art { source: "smoke_2.svg" } }
            Travel { x: 33; y: -51; dx: 21; dy: -90; period: 4.5; phase: 0.76; Art { source: "smoke_2.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "spring_1.svg" }
            Travel { x: 47; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.1; Art { source: "smoke_3.svg" } }
            Travel { x: 47; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.43; Art { source: "smoke_3.svg" } }
            Travel { x: 47; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.76; Art { source: "smoke_3.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "spring_2.svg" }
            Travel { x: 60; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.1; Art { source: "smoke_3.svg" } }
            Travel { x: 60; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.43; Art { source: "smoke_3.svg" } }
            Travel { x: 60; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.76; Art { source: "smoke_3.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "spring_3.svg" }
            Travel { x: 71; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.1; Art { source: "smoke_3.svg" } }
            Travel { x: 71; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.43; Art { source: "smoke_3.svg" } }
            Travel { x: 71; y: -50; dx: 21; dy: -88; period: 4.5; phase: 0.76; Art { source: "smoke_3.svg" } }
        }
    }
    Travel { x: 20; y: 421; dx: -32; dy: 480; period: 10.3; phase: 0.26; Art { source: "snow.svg" } }
    Travel { x: 150; y: 746; dx: -64; dy: 480; period: 9.8; phase: 0.79; Art { source: "snow.svg" } }
    Travel { x: 280; y: 384; dx: -98; dy: 480; period: 10.6; phase: 0.43; Art { source: "snow.svg" } }
    Travel { x: 410; y: 986; dx: -100; dy: 480; period: 9; phase: 0.72; Art { source: "snow.svg" } }
    Travel { x: 540; y: 506; dx: -24; dy: 480; period: 10.9; phase: 0.03; Art { source: "snow.svg" } }
    Travel { x: 670; y: 323; dx: -57; dy: 480; period: 11; phase: 0.38; Art { source: "snow.svg" } }
    Travel { x: 800; y: 495; dx: -66; dy: 480; period: 7.3; phase: 0.22; Art { source: "snow.svg" } }
    Travel { x: 930; y: 694; dx: -60; dy: 480; period: 8.1; phase: 0.23; Art { source: "snow.svg" } }
    Travel { x: 1060; y: 497; dx: -63; dy: 480; period: 8.4; phase: 0.02; Art { source: "snow.svg" } }
    Travel { x: 100; y: 543; dx: -76; dy: 520; period: 11.6; phase: 0.6; Art { source: "snowflake.svg" } }
    Travel { x: 400; y: 775; dx: -115; dy: 520; period: 9.7; phase: 0.84; Art { source: "snowflake.svg" } }
    Travel { x: 700; y: 556; dx: -101; dy: 520; period: 15; phase: 0.47; Art { source: "snowflake.svg" } }
    Travel { x: 1000; y: 902; dx: -82; dy: 520; period: 13.1; phase: 0.15; Art { source: "snowflake.svg" } }
}
