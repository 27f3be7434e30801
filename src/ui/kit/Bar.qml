import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A progress bar with a text across it.
Gauge {
    id: bar

    property Ramp hue: Theme.green
    property alias label: caption
    property alias text: caption.text

    width: 406
    height: 42

    Plate { anchors.fill: parent; topColor: Theme.night.shade; color: Theme.night.light; outline: 4 }
    Plate {
        x: 4
        y: 4
        width: Math.round(height + (bar.width - 8 - height) * bar.fillAmount)
        height: bar.height - 8
        topColor: bar.hue.light
        color: bar.hue.base
        gloss: true
        visible: bar.fillAmount > 0
    }
    OutlinedText { id: caption; anchors.centerIn: parent; width: bar.width - 24; size: Math.min(36, bar.height * 0.69) }
}
