import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Down Below.
LevelView {
    Art { source: "backdrop.svg" }
    Travel { x: 608; y: 556; dx: 26; dy: -110; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
    Travel { x: 608; y: 556; dx: 26; dy: -110; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
    Travel { x: 608; y: 556; dx: 26; dy: -110; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
    Drift { x: 330; y: 590; dx: 30; dy: -24; period: 3; Art { source: "bat.svg" } }
    Drift { x: 770; y: 570; dx: -30; dy: 20; period: 2.4; Art { source: "bat_2.svg" } }
    Travel { x: 212; y: 520; dx: 0; dy: 340; period: 2.6; Art { source: "lava.svg" } }
    Travel { x: 884; y: 520; dx: 0; dy: 340; period: 2.6; phase: 0.5; Art { source: "lava.svg" } }
    Pulse { x: 150; y: 1290; amount: 0.5; fade: 0.9; period: 2.2; Art { source: "bubble.svg" } }
    Pulse { x: 900; y: 1310; amount: 0.5; fade: 0.9; period: 2.2; phase: 0.4; Art { source: "bubble.svg" } }
    Pulse { x: 230; y: 1690; amount: 0.5; fade: 0.9; period: 2.2; phase: 0.7; Art { source: "bubble.svg" } }
    Actor {
        name: "nightlights"; x: 175; y: 1130
        Look { name: "stage_0"; Art { source: "nightlights_0.svg" } }
        Look { name: "stage_1"; Art { source: "nightlights_1.svg" } }
        Look {
            name: "stage_2"
            Art { source: "nightlights_2.svg" }
            Sway { x: 158; y: -204; angle: 6; period: 2.8; Art { source: "lamp.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "nightlights_3.svg" }
            Pulse { x: 116; y: -220; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
        }
    }
    Actor {
        name: "lift"; x: 895; y: 1150
        Look { name: "stage_0"; Art { source: "lift_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "lift_1.svg" }
            Drift { y: -190; dx: 0; dy: -8; period: 6; Art { source: "basket.svg" } }
            Spin { y: -208; period: 5; Art { source: "pulley.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "lift_2.svg" }
            Drift { y: -230; dx: 0; dy: -36; period: 6; Art { source: "basket_2.svg" } }
            Spin { y: -298; period: 5; Art { source: "pulley_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "lift_3.svg" }
            Drift { y: -270; dx: 0; dy: -70; period: 6; Art { source: "basket_3.svg" } }
            Spin { y: -378; period: 5; Art { source: "pulley_3.svg" } }
        }
    }
    Actor {
        name: "cocoa"; x: 150; y: 1480
        Look {
            name: "stage_0"
            Art { source: "cocoa_0.svg" }
            Travel { y: -130; dx: 15; dy: -64; period: 4.5; phase: 0.1; Art { source: "smoke_2.svg" } }
            Travel { y: -130; dx: 15; dy: -64; period: 4.5; phase: 0.43; Art { source: "smoke_2.svg" } }
            Travel { y: -130; dx: 15; dy: -64; period: 4.5; phase: 0.76; Art { source: "smoke_2.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "cocoa_1.svg" }
            Travel { y: -92; dx: 18; dy: -74; period: 4.5; phase: 0.1; Art { source: "smoke_3.svg" } }
            Travel { y: -92; dx: 18; dy: -74; period: 4.5; phase: 0.43; Art { source: "smoke_3.svg" } }
            Travel { y: -92; dx: 18; dy: -74; period: 4.5; phase: 0.76; Art { source: "smoke_3.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "cocoa_2.svg" }
            Travel { y: -129; dx: 25; dy: -104; period: 4.5; phase: 0.1; Art { source: "smoke_4.svg" } }
            Travel { y: -129; dx: 25; dy: -104; period: 4.5; phase: 0.43; Art { source: "smoke_4.svg" } }
            Travel { y: -129; dx: 25; dy: -104; period: 4.5; phase: 0.76; Art { source: "smoke_4.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "cocoa_3.svg" }
            Travel { y: -160; dx: 31; dy: -129; period: 4.5; phase: 0.1; Art { source: "smoke_5.svg" } }
            Travel { y: -160; dx: 31; dy: -129; period: 4.5; phase: 0.43; Art { source: "smoke_5.svg" } }
            Travel { y: -160; dx: 31; dy: -129; period: 4.5; phase: 0.76; Art { source: "smoke_5.svg" } }
        }
    }
    Actor {
        name: "socks"; x: 925; y: 1490
        Look { name: "stage_0"; Art { source: "socks_0.svg" } }
        Look {
            name: "stage_1"
            Art { source: "socks_1.svg" }
            Sway { x: -32; y: -113; angle: 8; period: 2.2; Art { source: "sock.svg" } }
            Sway { x: 38; y: -115; angle: 8; period: 2.4; phase: 0.3; Art { source: "sock_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "socks_2.svg" }
            Sway { x: -66; y: -156; angle: 8; period: 2.2; Art { source: "sock.svg" } }
            Sway { x: -20; y: -151; angle: 8; period: 2.4; phase: 0.3; Art { source: "sock_2.svg" } }
            Sway { x: 26; y: -151; angle: 8; period: 2.6; phase: 0.6; Art { source: "sock_3.svg" } }
            Sway { x: 72; y: -158; angle: 8; period: 2.8; phase: 0.9; Art { source: "sock_4.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "socks_3.svg" }
            Sway { x: -80; y: -239; angle: 8; period: 2.2; Art { source: "sock_3.svg" } }
            Sway { x: -25; y: -233; angle: 8; period: 2.4; phase: 0.3; Art { source: "sock_4.svg" } }
            Sway { x: 31; y: -233; angle: 8; period: 2.6; phase: 0.6; Art { source: "sock_5.svg" } }
            Sway { x: 86; y: -240; angle: 8; period: 2.8; phase: 0.9; Art { source: "sock_6.svg" } }
            Sway { x: -80; y: -157; angle: 8; period: 2.2; Art { source: "sock.svg" } }
            Sway { x: -25; y: -151; angle: 8; period: 2.4; phase: 0.3; Art { source: "sock_2.svg" } }
            Sway { x: 31; y: -151; angle: 8; period: 2.6; phase: 0.6; Art { source: "sock_3.svg" } }
            Sway { x: 86; y: -158; angle: 8; period: 2.8; phase: 0.9; Art { source: "sock_4.svg" } }
        }
    }
    Actor {
        name: "scene"
        Look { name: "none" }
        Look { name: "sock_heap"; Art { source: "sock_heap.svg" } }
    }
    Travel { x: 40; y: 1181; dx: 28; dy: -300; period: 8; phase: 0.26; Art { source: "ember.svg" } }
    Travel { x: 183; y: 1397; dx: -4; dy: -300; period: 7.7; phase: 0.79; Art { source: "ember.svg" } }
    Travel { x: 326; y: 1156; dx: -38; dy: -300; period: 8.2; phase: 0.43; Art { source: "ember.svg" } }
    Travel { x: 469; y: 1557; dx: -40; dy: -300; period: 7; phase: 0.72; Art { source: "ember.svg" } }
    Travel { x: 611; y: 1237; dx: 36; dy: -300; period: 8.4; phase: 0.03; Art { source: "ember.svg" } }
    Travel { x: 754; y: 1115; dx: 3; dy: -300; period: 8.6; phase: 0.38; Art { source: "ember.svg" } }
    Travel { x: 897; y: 1230; dx: -6; dy: -300; period: 5.7; phase: 0.22; Art { source: "ember.svg" } }
    Travel { x: 1040; y: 1363; dx: 0; dy: -300; period: 6.3; phase: 0.23; Art { source: "ember.svg" } }
}
