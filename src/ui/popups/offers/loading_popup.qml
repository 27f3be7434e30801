import QtQuick
import Tarvelon.View
import Tarvelon.Ui

LoadingPopup {
    message: words
    closeOnClickingBack: false

    Overlay {
        openSound: ""

        Stack {
            anchors.centerIn: parent

            Spinner {}
            OutlinedText { id: words; size: Theme.priceSize; key: "shop_one_moment" }
        }
    }
}
