import QtQuick
import Tarvelon.View
import Tarvelon.Ui

LoadingPopup {
    message: words
    closeOnClickingBack: false

    Rectangle { anchors.fill: parent; color: Theme.dimmer }
    Stack {
        anchors.centerIn: parent

        Spinner {}
        OutlinedText { id: words; size: Theme.priceSize; key: "shop_one_moment" }
    }
}
