import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// Prayers, their rate and gold along the top of the screen, bright above every popup.
AdaptiveRect {
    property alias prayersHintButton: prayers
    property alias goldHintButton: gold

    ResourceSpeedUIController {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 250
        height: 78
        currentValue: speed
        animator: Animator {
            Clip { name: "Rest"; when: "!Active"; NumberAnimation { target: rate; property: "scale"; to: 1; duration: 200 } }
            Clip {
                name: "Praying"
                when: "Active"
                loop: true
                SequentialAnimation {
                    NumberAnimation { target: rate; property: "scale"; to: 1.16; duration: 260 }
                    NumberAnimation { target: rate; property: "scale"; to: 1.04; duration: 260 }
                }
            }
        }

        Plate { anchors.fill: parent; radius: 28; color: Theme.night.base; outline: 4 }
        Item {
            id: rate
            x: 20
            y: 28
            width: 210
            height: 46
            Label { id: speed; anchors.fill: parent; size: 34; color: Theme.gold.light }
        }
    }
    Button {
        id: prayers
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        width: 388
        height: 108
        scale: down ? 0.96 : 1

        CounterPlate { anchors.fill: parent }
        Icon { y: -14; size: 126; name: "mote" }
        OutlinedText { id: balance; x: 112; y: 10; width: 250; height: 88; size: 68; outlineColor: Theme.night.edge }
        ResourceCounterUIController { currentValue: balance }
        ClickSound {}
    }
    Button {
        id: gold
        x: parent.width - 316
        y: 42
        width: 212
        height: 96
        scale: down ? 0.96 : 1

        CounterPlate { x: 24; y: 10; width: 240; height: 76 }
        Icon { x: -10; y: -4; size: 104; name: "coin" }
        Label { id: coins; x: 84; y: 20; width: 108; height: 56; size: 40; minSize: 18 }
        ClickSound {}
    }
    PushButton { id: add; x: parent.width - 120; y: 42; width: 96; height: 98; Icon { x: 14; y: add.down ? 18 : 8; size: 68; name: "plus" } }
    GoldUIController { currentValue: coins; addButton: add }
}
