import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Says that a tap anywhere leads on.
Item {
    Pulse {
        amount: 0.04
        period: 1.4
        OutlinedText { anchors.centerIn: parent; size: Theme.headingSize; key: "cards_tap_to_continue" }
    }
}
