import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ShieldSocketUnlockPopup {
    unlockButton: buy
    unlockPrice: buy.label

    Panel {
        titleKey: "shield_socket_title"
        crest: "shield"

        Showcase {
            id: showcase
            image.source: "art/sockets/socket.svg"
            Icon { parent: showcase.image; anchors.centerIn: parent; size: 150; name: "lock" }
        }
        BodyText { width: parent.width; key: "shield_socket_desc" }
        PriceButton { id: buy; width: 360; captionKey: "shield_socket_unlock"; icon: "coin" }
    }
}
