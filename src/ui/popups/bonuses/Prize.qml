import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// What an offer pays, large, on the night blue of the counters.
Plate {
    property alias icon: amount.icon
    property alias label: amount.label

    width: 460
    height: 116
    topColor: Theme.night.shade
    color: Theme.night.light
    outline: 4.5

    Amount { id: amount; anchors.centerIn: parent; icon: "mote"; size: 64; maxWidth: parent.width - 60; label.outline: 0 }
}
