import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The switch between buying one level and as many as possible, in one of its two positions.
Button {
    id: control

    property bool isMax

    anchors.right: parent.right
    y: 8
    width: 314
    height: 100

    Plate { anchors.fill: parent; topColor: Theme.night.shade; color: Theme.night.light; outline: 5 }
    Plate {
        x: control.isMax ? control.width - width - 10 : 10
        y: 10
        width: control.down ? 176 : 148
        height: 80
        topColor: Theme.gold.light
        color: Theme.gold.base
        gloss: true
        outline: 4
    }
    Label { x: 20; width: 128; height: 100; size: 36; text: "x1"; color: control.isMax ? Theme.white : Theme.ink }
    Label { x: 172; width: 116; height: 100; size: 32; key: "max"; color: control.isMax ? Theme.ink : Theme.white }
    ClickSound {}
}
