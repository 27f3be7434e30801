import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A toggle with a sliding knob.
Toggle {
    id: toggle

    width: 170
    height: 96

    Plate {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        topColor: toggle.isOn ? Theme.green.shade : Theme.night.shade
        color: toggle.isOn ? Theme.green.base : Theme.night.light
        outline: 5
    }
    Plate {
        x: toggle.isOn ? toggle.width - width : 0
        y: 4
        width: 88
        height: 88
        scale: toggle.down ? 0.92 : 1
        topColor: Theme.gold.light
        color: Theme.gold.base
        lip: 8
        lipColor: Theme.gold.shade
        outline: 5

        Behavior on x { NumberAnimation { duration: 120 } }
    }
    ClickSound {}
}
