import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Flamingo Delta.
LevelView {
    Art { source: "backdrop.svg" }
    Drift { x: 150; y: 1290; dx: 34; dy: 3; period: 4; Art { source: "ripple.svg" } }
    Drift { x: 860; y: 1300; dx: 34; dy: 3; period: 5; phase: 0.31; Art { source: "ripple.svg" } }
    Drift { x: 120; y: 1660; dx: 34; dy: 3; period: 6; phase: 0.62; Art { source: "ripple.svg" } }
    Travel { x: 300; y: 560; dx: 600; dy: -90; period: 22; phase: 0.45; Art { source: "flock.svg" } }
    Actor {
        name: "tea_boat"; x: 185; y: 1170
        Look { name: "stage_0"; Drift { dx: 0; dy: -6; period: 3.8; Art { source: "tea-boat.svg" } } }
        Look {
            name: "stage_1"
            Drift { dx: 0; dy: -6; period: 3.8; Art { source: "tea-boat_2.svg" } }
            Travel { x: 40; y: -104; dx: 18; dy: -77; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 40; y: -104; dx: 18; dy: -77; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 40; y: -104; dx: 18; dy: -77; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_2"
            Drift { dx: 0; dy: -6; period: 3.8; Art { source: "tea-boat_3.svg" } }
            Travel { x: 30; y: -116; dx: 18; dy: -77; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 30; y: -116; dx: 18; dy: -77; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 30; y: -116; dx: 18; dy: -77; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
        Look {
            name: "stage_3"
            Drift { dx: 0; dy: -6; period: 3.8; Art { source: "tea-boat_4.svg" } }
            Travel { x: 124; y: -176; dx: 18; dy: -77; period: 4.5; phase: 0.1; Art { source: "smoke.svg" } }
            Travel { x: 124; y: -176; dx: 18; dy: -77; period: 4.5; phase: 0.43; Art { source: "smoke.svg" } }
            Travel { x: 124; y: -176; dx: 18; dy: -77; period: 4.5; phase: 0.76; Art { source: "smoke.svg" } }
        }
    }
    Actor {
        name: "mangrove"; x: 890; y: 1180
        Look { name: "stage_0"; Art { source: "mangrove_0.svg" } }
        Look { name: "stage_1"; Art { source: "mangrove_1.svg" } }
        Look { name: "stage_2"; Art { source: "mangrove_2.svg" } }
        Look { name: "stage_3"; Art { source: "mangrove_3.svg" } }
    }
    Actor {
        name: "flamingos"; x: 170; y: 1490
        Look { name: "stage_0"; Sway { angle: 1.5; period: 3.6; Art { source: "flamingo.svg" } } }
        Look { name: "stage_1"; Sway { x: -10; angle: 1.5; period: 3.6; Art { source: "flamingo_2.svg" } } }
        Look {
            name: "stage_2"
            Sway { x: -66; angle: 1.5; period: 3.6; Art { source: "flamingo_3.svg" } }
            Sway { x: 70; angle: 1.5; period: 3.6; phase: 0.3; Art { source: "flamingo_4.svg" } }
        }
        Look {
            name: "stage_3"
            Sway { x: -82; y: -14; angle: 1.5; period: 3.6; Art { source: "flamingo_5.svg" } }
            Sway { x: 88; y: -14; angle: 1.5; period: 3.6; phase: 0.3; Art { source: "flamingo_6.svg" } }
            Sway { x: -40; y: 40; angle: 1.5; period: 3.6; phase: 0.6; Art { source: "flamingo_7.svg" } }
            Sway { x: 56; y: 44; angle: 1.5; period: 3.6; phase: 0.9; Art { source: "flamingo_8.svg" } }
            Pulse { x: 3; y: -296; amount: 0.15; period: 1.6; Art { source: "heart.svg" } }
        }
    }
    Actor {
        name: "turtles"; x: 925; y: 1510
        Look { name: "stage_0"; Art { source: "turtles_0.svg" } }
        Look { name: "stage_1"; Art { source: "turtles_1.svg" } }
        Look { name: "stage_2"; Art { source: "turtles_2.svg" } }
        Look { name: "stage_3"; Art { source: "turtles_3.svg" } }
    }
    CutSceneActor {
        objectName: "drizzle"; x: 300; y: 1650
        animator: PuppetAnimator { id: drizzleMoves; figure: drizzleFigure }
        Puppet {
            id: drizzleFigure; size: 0.44; neck: -110
            ground: Art { source: "drizzle_ground.svg" }
            head: Art { source: "drizzle_head.svg" }
            eyesOpen: Art { source: "drizzle_eyes_open.svg" }
            eyesShut: Art { source: "drizzle_eyes_shut.svg" }
            eyesHappy: Art { source: "drizzle_eyes_happy.svg" }
            mouthShut: Art { source: "drizzle_mouth_shut.svg" }
            mouthOpen: Art { source: "drizzle_mouth_open.svg" }
        }
        ScenePrayer {
            animator: drizzleMoves
            prayingStates: drizzleMoves.prayingStates
            idleStates: drizzleMoves.idleStates
        }
    }
}
