import QtQuick
import Tarvelon.View
import Tarvelon.Ui

OpenCardsChestPopup {
    closeOnClickingBack: prompt.visible
    spawnCardsRoot: mouth
    layouts: [two, four, eight]
    readyToCloseHolder: prompt
    animator: clips
    animationDuration: 1
    animationTimeout: 0.4
    startSpawnCardsTimeout: 0.4
    rewardCloseTimeout: 0.4
    openChestSound: "chest_open"
    cardFlySound: "card_fly"

    Overlay {
        openSound: ""
        dimColor: Theme.deepDimmer

        Item {
            anchors.centerIn: parent

            Item {
                id: mouth

                y: 620

                Item {
                    id: pack

                    opacity: prompt.visible ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 160 } }

                    Rays { size: 900 }
                    Icon {
                        anchors.centerIn: parent
                        size: 380
                        name: two.visible ? "pack_small" : four.visible ? "pack_medium" : "pack_big"
                    }
                }
                Particles {
                    id: sparks
                    source: "art/kit/sparkle.svg"
                    playing: false
                    rate: 0
                    burst: 30
                    life: 1
                    speed: 700
                    spread: 140
                    size: 80
                    endSize: 10
                }
            }
            Item {
                y: -170

                PackLayout { id: two; rows: [2]; cardSize: 440 }
                PackLayout { id: four; rows: [2, 2]; cardSize: 380 }
                PackLayout { id: eight; rows: [3, 2, 3]; cardSize: 270 }
            }
            TapPrompt { id: prompt; y: 660 }
        }
    }
    Animator {
        id: clips

        autoPlay: false

        Clip {
            name: "open"
            SequentialAnimation {
                NumberAnimation { target: pack; property: "scale"; from: 0.6; to: 1.25; duration: 140 }
                NumberAnimation { target: pack; property: "rotation"; to: -10; duration: 60 }
                NumberAnimation { target: pack; property: "rotation"; to: 10; duration: 80 }
                NumberAnimation { target: pack; property: "rotation"; to: 0; duration: 60 }
                ScriptAction { script: sparks.Play() }
                NumberAnimation { target: pack; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
            }
        }
    }
}
