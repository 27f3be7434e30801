import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Snoring Gorge.
LevelView {
    Art { source: "backdrop.svg" }
    Pulse { x: 520; y: 985; amount: 0.02; period: 5; Art { source: "catfish.svg" } }
    Item { x: 520; y: 1020; Art { source: "wash.svg" } }
    Travel { x: 560; y: 930; dx: 40; dy: -150; period: 5; phase: 0.1; Art { source: "dream.svg" } }
    Travel { x: 560; y: 930; dx: 40; dy: -150; period: 5; phase: 0.45; Art { source: "dream.svg" } }
    Travel { x: 560; y: 930; dx: 40; dy: -150; period: 5; phase: 0.8; Art { source: "dream.svg" } }
    Drift { x: 330; y: 1330; dx: 34; dy: 3; period: 4; Art { source: "ripple.svg" } }
    Drift { x: 780; y: 1340; dx: 34; dy: 3; period: 5; phase: 0.31; Art { source: "ripple.svg" } }
    Drift { x: 540; y: 1740; dx: 34; dy: 3; period: 6; phase: 0.62; Art { source: "ripple.svg" } }
    Actor {
        name: "hammocks"; x: 175; y: 1190
        Look {
            name: "stage_0"
            Art { source: "hammocks_0.svg" }
            Sway { y: -94; angle: 1.5; period: 4; Art { source: "hammock.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "hammocks_1.svg" }
            Sway { y: -134; angle: 1.5; period: 4; Art { source: "hammock_2.svg" } }
            Travel { x: 10; y: -150; dx: 40; dy: -150; period: 5; phase: 0.1; Art { source: "dream_2.svg" } }
            Travel { x: 10; y: -150; dx: 40; dy: -150; period: 5; phase: 0.45; Art { source: "dream_2.svg" } }
            Travel { x: 10; y: -150; dx: 40; dy: -150; period: 5; phase: 0.8; Art { source: "dream_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "hammocks_2.svg" }
            Sway { y: -214; angle: 1.5; period: 4; Art { source: "hammock_3.svg" } }
            Sway { y: -126; angle: 1.5; period: 4; phase: 0.3; Art { source: "hammock_4.svg" } }
            Travel { x: 10; y: -230; dx: 40; dy: -150; period: 5; phase: 0.1; Art { source: "dream_2.svg" } }
            Travel { x: 10; y: -230; dx: 40; dy: -150; period: 5; phase: 0.45; Art { source: "dream_2.svg" } }
            Travel { x: 10; y: -230; dx: 40; dy: -150; period: 5; phase: 0.8; Art { source: "dream_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "hammocks_3.svg" }
            Sway { y: -294; angle: 1.5; period: 4; Art { source: "hammock_5.svg" } }
            Sway { y: -206; angle: 1.5; period: 4; phase: 0.3; Art { source: "hammock_6.svg" } }
            Sway { y: -118; angle: 1.5; period: 4; phase: 0.6; Art { source: "hammock_7.svg" } }
            Travel { x: 10; y: -310; dx: 40; dy: -150; period: 5; phase: 0.1; Art { source: "dream_2.svg" } }
            Travel { x: 10; y: -310; dx: 40; dy: -150; period: 5; phase: 0.45; Art { source: "dream_2.svg" } }
            Travel { x: 10; y: -310; dx: 40; dy: -150; period: 5; phase: 0.8; Art { source: "dream_2.svg" } }
        }
    }
    Actor {
        name: "glowcaps"; x: 915; y: 1190
        Look { name: "stage_0"; Art { source: "glowcaps_0.svg" } }
        Look { name: "stage_1"; Art { source: "glowcaps_1.svg" } }
        Look { name: "stage_2"; Art { source: "glowcaps_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "glowcaps_3.svg" }
            Pulse { x: -110; y: -290; amount: 0.35; fade: 0.8; period: 2.2; Art { source: "twinkle.svg" } }
            Pulse {
                x: 120; y: -250; amount: 0.35; fade: 0.8; period: 2.7; phase: 0.37
                Art { source: "twinkle.svg" }
            }
        }
    }
    Actor {
        name: "pillows"; x: 170; y: 1490
        Look { name: "stage_0"; Art { source: "pillows_0.svg" } }
        Look { name: "stage_1"; Art { source: "pillows_1.svg" } }
        Look { name: "stage_2"; Art { source: "pillows_2.svg" } }
        Look {
            name: "stage_3"
            Art { source: "pillows_3.svg" }
            Travel { y: -260; dx: 40; dy: -150; period: 5; phase: 0.1; Art { source: "dream_2.svg" } }
            Travel { y: -260; dx: 40; dy: -150; period: 5; phase: 0.45; Art { source: "dream_2.svg" } }
            Travel { y: -260; dx: 40; dy: -150; period: 5; phase: 0.8; Art { source: "dream_2.svg" } }
        }
    }
    Actor {
        name: "chimes"; x: 930; y: 1520
        Look {
            name: "stage_0"
            Art { source: "chimes_0.svg" }
            Sway { x: 30; y: -124; angle: 4; period: 3.2; Art { source: "chimes.svg" } }
        }
        Look {
            name: "stage_1"
            Art { source: "chimes_1.svg" }
            Sway { x: 30; y: -174; angle: 4; period: 3.2; Art { source: "chimes_2.svg" } }
        }
        Look {
            name: "stage_2"
            Art { source: "chimes_2_2.svg" }
            Sway { x: 30; y: -214; angle: 4; period: 3.2; Art { source: "chimes_3.svg" } }
            Travel { x: 76; y: -200; dx: -24; dy: -110; period: 4; phase: 0.15; Art { source: "note.svg" } }
            Travel { x: 126; y: -200; dx: 26; dy: -110; period: 4; phase: 0.62; Art { source: "note_2.svg" } }
        }
        Look {
            name: "stage_3"
            Art { source: "chimes_3_2.svg" }
            Sway { x: 30; y: -244; angle: 4; period: 3.2; Art { source: "chimes_4.svg" } }
            Travel { x: 76; y: -230; dx: -24; dy: -110; period: 4; phase: 0.15; Art { source: "note.svg" } }
            Travel { x: 126; y: -230; dx: 26; dy: -110; period: 4; phase: 0.62; Art { source: "note_2.svg" } }
        }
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
