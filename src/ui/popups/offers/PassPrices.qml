import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The button that takes the pass, or during the sale the old price, the sale's button and its countdown.
Item {
    property alias buyButton: buy
    property alias saleRoot: sale
    property alias saleButton: buyOnSale
    property alias oldPrice: struck
    property alias saleTimer: countdown

    width: 800
    height: 124

    PushButton { id: buy; anchors.centerIn: parent; label.size: 52 }
    Row {
        id: sale

        anchors.centerIn: parent
        spacing: 30
        visible: false

        OldPrice { id: struck; anchors.verticalCenter: parent.verticalCenter }
        PushButton { id: buyOnSale; width: 300; hue: Theme.gold; label.size: 52 }
        Countdown {
            id: countdown

            anchors.verticalCenter: parent.verticalCenter
            icon: "clock"
            color: Theme.red.shade
        }
    }
}
