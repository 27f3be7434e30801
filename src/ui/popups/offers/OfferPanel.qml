import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The body of a timed pack's popup: picture, a line of words, rewards, price and time left.
Panel {
    property alias art: picture
    property alias caption: words
    property alias rewards: strip
    property alias buyButton: buy
    property alias priceOld: oldPrice
    property alias timeLeft: time

    crest: "present"

    OfferArt { id: picture }
    BodyText { id: words; width: parent.width; height: 96 }
    Inset {
        width: parent.width
        height: 230

        RewardStrip { id: strip; anchors.centerIn: parent; width: parent.width - 40 }
    }
    Row {
        spacing: 44

        OldPrice { id: oldPrice; anchors.verticalCenter: parent.verticalCenter }
        PushButton { id: buy; label.size: 52 }
    }
    Label { id: time; width: parent.width; size: Theme.bodySize; color: Theme.red.shade }
}
