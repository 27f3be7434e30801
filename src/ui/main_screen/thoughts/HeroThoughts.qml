import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Its origin is the middle of the bubble, whose tail points down to the left.
CharacterThoughtsUIController {
    id: thoughts

    readonly property var campaigns: [0, 20, 21]

    root: bubble
    icon: upgrade
    appearPeriod: Qt.point(10, 18)
    hideAfter: Qt.point(4, 5.5)
    showHelloAfterAbsenceSec: 600
    animator: Animator {
        Clip {
            name: "Gone"
            when: "!Visible"
            NumberAnimation { target: cloud; property: "scale"; to: 0; duration: 300; easing.type: Easing.InBack }
        }
        Clip {
            name: "There"
            when: "Visible"
            NumberAnimation { target: cloud; property: "scale"; from: 0; to: 1; duration: 420; easing.type: Easing.OutBack }
        }
    }

    component Dream: Icon { anchors.centerIn: parent; size: 150 }
    component Steam: Travel {
        y: -36
        dy: -26
        period: 1.6
        Dream { size: 96; source: "art/thoughts/steam.svg" }
    }

    Drift {
        id: bubble
        objectName: "thoughtBubble"
        dy: -10
        period: 3
        visible: false

        Item {
            id: cloud

            Art { source: "art/thoughts/bubble.svg" }
            Pulse { y: -4; amount: 0.08; period: 1.1; Dream { id: upgrade } }

            Thought {
                thoughtId: "hello"
                objectName: "helloThought"
                heroAnimation: "wave"
                manual: true
                Sway { y: 56; angle: 16; period: 0.7; Item { y: -60; Dream { source: "art/thoughts/wave.svg" } } }
            }
            Thought {
                thoughtId: "like"
                objectName: "likeThought"
                heroAnimation: "like"
                manual: true
                Pulse { amount: 0.16; period: 0.8; Dream { name: "thumb_up" } }
            }
            Thought {
                thoughtId: "tea"
                heroAnimation: "think"
                awailableInWorlds: thoughts.campaigns
                Steam {}
                Item { y: 14; Dream { source: "art/thoughts/cup.svg" } }
            }
            Thought {
                thoughtId: "pie"
                heroAnimation: "think"
                awailableInWorlds: thoughts.campaigns
                Steam {}
                Item { y: 22; Dream { source: "art/thoughts/pie.svg" } }
            }
            Thought {
                thoughtId: "song"
                heroAnimation: "idle_hum"
                awailableInWorlds: thoughts.campaigns
                Sway { angle: 12; period: 1.2; Dream { size: 130; name: "music" } }
            }
            Thought {
                thoughtId: "sheep"
                heroAnimation: "yawn"
                awailableInWorlds: [0]
                Item { y: 38; Dream { size: 84; source: "art/thoughts/fence.svg" } }
                Sway { y: 70; angle: -32; period: 2; Item { y: -100; Dream { size: 116; source: "art/thoughts/sheep.svg" } } }
            }
            Thought {
                thoughtId: "dove"
                heroAnimation: "idle_look"
                awailableInWorlds: [0, 21]
                Drift { y: -12; dy: 18; period: 1; Dream { source: "art/thoughts/dove.svg" } }
            }
            Thought { thoughtId: "fish"; heroAnimation: "think"; awailableInWorlds: [20]; reference: "art/thoughts/fish.qml" }
            Thought { thoughtId: "kite"; heroAnimation: "hop"; awailableInWorlds: [21]; reference: "art/thoughts/kite.qml" }
        }
    }
}
