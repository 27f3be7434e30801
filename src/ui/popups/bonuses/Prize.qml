import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// What an offer pays, large, in a hollow of the parchment.
Inset {
    property alias icon: amount.icon
    property alias label: amount.label

    width: 520
    height: 124

    Amount { id: amount; anchors.centerIn: parent; icon: "mote"; size: 68; maxWidth: parent.width - 40 }
}
