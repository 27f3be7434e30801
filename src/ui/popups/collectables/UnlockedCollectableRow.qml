import QtQuick
import Tarvelon.View
import Tarvelon.Ui

UnlockedCollectableItemUIController {
    width: 892
    height: 206
    icon: tile.image
    name: title
    progressFillImage: bar
    currentAmountValue: bar.label
    maxValue: seal
    lockedPresent: waiting
    presentButton: present

    RowPlate { golden: present.visible }
    IconTile { id: tile; x: 20; y: 19; hue: Theme.blue }
    HeadingText { id: title; x: 212; y: 34; width: 440; height: 60; align: Qt.AlignLeft }
    Bar { id: bar; x: 212; y: 112; width: 420; height: 52; hue: fillAmount < 1 ? Theme.green : Theme.teal }
    Inset {
        id: waiting

        anchors.fill: present
        opacity: seal.visible ? 0 : 1

        Icon { anchors.centerIn: parent; size: 120; name: "present"; opacity: 0.55 }
    }
    Seal { id: seal; anchors.centerIn: present; scale: 0.9 }
    PushButton {
        id: present

        x: 660
        y: 32
        width: 208
        height: 140

        Sway {
            x: present.width / 2
            y: present.down ? 72 : 62
            angle: 9
            period: 0.9
            Icon { anchors.centerIn: parent; size: 130; name: "present" }
        }
        CountBubble {}
    }
}
