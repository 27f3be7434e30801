import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// "Buy" over a price. The controller writes the price into `label`.
PushButton {
    width: 236
    height: 138
    captionKey: "buy"
    icon: "mote"
}
