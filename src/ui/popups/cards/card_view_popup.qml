import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CardViewPopup {
    cardItemUIView: card

    Overlay {
        dimColor: Theme.deepDimmer

        Item {
            anchors.centerIn: parent

            Rays { size: 1700 }
            PlayingCard { id: card; anchors.centerIn: parent; size: 720 }
            Tag {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -630
                size: 48
                color: card.grade.hue.shade
                key: card.grade.key
            }
            TapPrompt { y: 700 }
        }
    }
}
