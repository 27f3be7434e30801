import QtQuick
import Tarvelon.View
import Tarvelon.Ui
import Tarvelon.Startup

AdvertisementCard {
    id: card

    anchors.fill: parent
    posterNames: ["lanterns", "wool", "post"]
    poster: picture
    headline: name
    slogan: words
    hint: advice
    adCountdown: ring
    secondsLeft: digits
    closeButton: cross
    continueButton: onward

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night.shade }
            GradientStop { position: 0.4; color: Theme.violet.base }
            GradientStop { position: 1; color: Theme.night.shade }
        }
    }
    Tag { x: 40; y: 66; icon: "ad"; size: 32; key: "ad_card_tag" }
    DiscButton { id: cross; objectName: "close"; x: card.width - width - 40; y: 40; size: 108; hue: Theme.red; icon: "close"; image.scale: 0.8 }

    Item {
        anchors.centerIn: parent
        width: 1080
        height: 1920

        Item {
            x: 540
            y: 670

            Rays { size: 1300 }
            Sprite { id: picture; anchors.centerIn: parent; width: 860; height: 860 }
        }
        TitleText { id: name; x: 60; y: 1130; width: 960; height: 120; size: 92; color: Theme.gold.light }
        OutlinedText { id: words; x: 110; y: 1260; width: 860; height: 190; size: 42; wrap: true; lineHeight: 1.35; verticalAlign: Qt.AlignTop; outlineColor: Theme.night.shade }
        RingBar {
            id: ring
            anchors.centerIn: onward
            width: 170

            OutlinedText { id: digits; anchors.centerIn: parent; size: 70 }
        }
        PushButton { id: onward; x: 310; y: 1540; width: 460; hue: Theme.gold; key: "continue" }
        Label { id: advice; x: 60; y: 1720; width: 960; size: 34; color: Theme.violet.light }
    }
}
