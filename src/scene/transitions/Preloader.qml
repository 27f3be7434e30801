import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// A screenful of somewhere else, laid out like a level, and the veil that hides the gap between it and the level.
WorldPreloader {
    id: preloader

    // Names the backdrop and the veil in art/scene.
    required property string place
    required property string mote
    // How far the camera is from the level.
    required property real distance

    visible: false
    progressFill: fill
    chapterName: title
    castleView: castle
    centeryView: milestone
    viewAnimator: moves

    Art { source: "art/scene/" + preloader.place + ".svg" }
    // The veil reaches into the level, so it comes and goes while the camera starts and stops.
    Art {
        y: 960 - preloader.y / 2
        source: "art/scene/" + preloader.place + "_veil.svg"
        opacity: Math.min(1, preloader.distance / 120)
    }
    Particles {
        y: 200
        width: 1080
        height: 1700
        source: preloader.mote
        prewarm: true
        rate: 8
        life: 3
        speed: 70
        spread: 30
        size: 38
        variation: 0.5
    }

    Drift {
        dy: -22
        period: 4

        Sprite { id: castle; x: 160; y: 330; width: 760; height: 760 }
    }
    Label {
        id: title
        x: 60
        y: 1110
        width: 960
        height: 190
        face: Label.Title
        size: 84
        lineHeight: 1.1
        wrap: true
        color: "#FFFDF4"
        outline: 16
        outlineColor: "#3D3178"
    }
    Sprite { id: milestone; x: 240; y: 1290; width: 600; height: 160 }
    Sprite {
        x: 220
        y: 1490
        source: "art/scene/bar.svg"

        Sprite { id: fill; anchors.centerIn: parent; source: "art/scene/bar_fill.svg"; fillAmount: 0 }
        Pulse {
            x: 20 + fill.width * fill.fillAmount
            y: 22
            amount: 0.12
            period: 0.8

            Sprite { x: -55; y: -60; width: 110; height: 110; source: "art/icons/mote.svg" }
        }
    }

    Animator {
        id: moves

        Clip { name: "Idle"; PropertyAction { target: castle; property: "glow"; value: 0 } }
        Clip {
            name: "Activate"
            trigger: "Activate"
            SequentialAnimation {
                NumberAnimation { target: castle; property: "glow"; to: 0.45; duration: 250 }
                NumberAnimation { target: castle; property: "glow"; to: 0; duration: 600 }
            }
        }
    }
}
