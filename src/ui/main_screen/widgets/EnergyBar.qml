import QtQuick
import Tarvelon.View
import Tarvelon.Ui

EnergyBarUIController {
    id: bar

    width: 46
    height: 250
    visible: false
    fillImage: gauge
    animator: Animator {
        Clip {
            name: "energybar_in"
            next: "energybar_idle"
            ParallelAnimation {
                NumberAnimation { target: bar; property: "opacity"; from: 0; to: 1; duration: 200 }
                NumberAnimation { target: bar; property: "scale"; from: 0.6; to: 1; duration: 300; easing.type: Easing.OutBack }
            }
        }
        Clip { name: "energybar_idle"; loop: true; Throb { to: 1.2; time: 140 } }
        Clip { name: "energybar_charging"; loop: true; Throb { to: 0.85; time: 500 } }
        Clip {
            name: "energybar_out"
            SequentialAnimation {
                PauseAnimation { duration: 600 }
                NumberAnimation { target: bar; property: "opacity"; to: 0; duration: 500 }
            }
        }
    }

    component Throb: SequentialAnimation {
        id: throb

        property real to
        property int time

        PropertyAction { target: bar; properties: "opacity,scale"; value: 1 }
        NumberAnimation { target: bolt; property: "scale"; to: throb.to; duration: throb.time }
        NumberAnimation { target: bolt; property: "scale"; to: 1; duration: throb.time }
    }

    CounterPlate { anchors.fill: parent }
    Gauge {
        id: gauge
        anchors.fill: parent
        anchors.margins: 11

        Plate {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.round(gauge.height * gauge.fillAmount)
            topColor: gauge.fillAmount < 0.25 ? Theme.red.light : Theme.blue.light
            color: gauge.fillAmount < 0.25 ? Theme.red.base : Theme.blue.base
            visible: height > 0
        }
    }
    Icon { id: bolt; anchors.horizontalCenter: parent.horizontalCenter; y: -64; size: 96; name: "energy" }
}
