import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A socket with its shield, and what that shield does.
ShieldSocketUIView {
    id: socket

    // A shield is being carried, and may be dropped here.
    property bool inviting

    width: 284
    height: 450
    image: shield
    name: title
    description: effect
    lockedViewRoot: lock
    unlockSocketBtn: lock
    animator: clips

    Item {
        x: socket.width / 2
        y: 136

        Pulse {
            amount: 0.1
            period: 0.8
            visible: socket.inviting && !lock.visible
            Sprite {
                anchors.centerIn: parent
                width: 520
                height: width
                source: "art/kit/glow.svg"
                tint: Theme.teal.light
            }
        }
        Icon { anchors.centerIn: parent; size: 284; source: "art/sockets/socket.svg"; grey: lock.visible }
        Icon { id: shield; anchors.centerIn: parent; size: 240; opacity: lock.visible ? 0 : 1 }
        Particles {
            id: sparks
            source: "art/kit/sparkle.svg"
            playing: false
            rate: 0
            burst: 18
            life: 0.7
            speed: 330
            size: 64
            endSize: 10
        }
    }
    HeadingText { id: title; y: 274; width: parent.width; height: 48; size: 36; visible: !lock.visible }
    BodyText {
        id: effect
        y: 322
        width: parent.width
        height: 128
        size: Theme.smallSize
        lineHeight: 1.2
        verticalAlign: Qt.AlignTop
        visible: !lock.visible
    }
    Button {
        id: lock

        anchors.fill: parent

        Icon { x: (parent.width - width) / 2; y: 66; size: 140; name: "lock"; scale: lock.down ? 0.86 : 1 }
        Item {
            x: 22
            y: 296
            width: 240
            height: 96
            ButtonPlate { down: lock.down }
            OutlinedText {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: lock.down ? 3 : -7
                width: 206
                size: 34
                key: "shield_socket_unlock"
                outlineColor: Theme.green.edge
            }
        }
    }
    Animator {
        id: clips

        Clip { name: "idle"; PropertyAction { target: shield; property: "scale"; value: 1 } }
        Clip {
            name: "activate"
            trigger: "Activate"
            SequentialAnimation {
                ScriptAction { script: sparks.Play() }
                NumberAnimation {
                    target: shield
                    property: "scale"
                    from: 1.45
                    to: 1
                    duration: 420
                    easing.type: Easing.OutBounce
                }
            }
        }
    }
}
