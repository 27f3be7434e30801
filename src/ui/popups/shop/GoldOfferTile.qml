import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A pile of gold with its amount and its price.
RowPlate {
    property alias source: pile.source
    property alias value: amount.label
    property alias button: buy

    width: 436
    height: 420

    Sprite { id: pile; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 286; height: 234 }
    Amount { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 220; icon: "coin"; size: 48 }
    PushButton { id: buy; x: 68; y: 296; width: 300; height: 108 }
}
