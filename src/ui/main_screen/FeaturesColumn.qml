import QtQuick
import Tarvelon.Ui

// What opens up as the game goes on, and what is on offer.
Item {
    property alias episodesButton: episodes
    property alias episodesBubble: newEpisode
    property alias eventButton: event
    property alias eventBubble: newEvent
    property alias shieldsButton: shields
    property alias holyWaterButton: holyWater
    property alias memesButton: memes
    property alias memesTimer: memesTimer

    width: column.width
    height: parent.height

    SideColumn {
        id: column

        layoutDirection: Qt.RightToLeft

        SideButton { id: episodes; icon: "episodes"; CountBubble { id: newEpisode } }
        SideButton { id: event; hue: Theme.rose; CountBubble { id: newEvent } }
        SideButton { id: cards; hue: Theme.violet; icon: "cards"; CountBubble { id: newCards } }
        SideButton {
            id: shields
            hue: Theme.teal
            icon: "shield"

            CountBubble { id: newShields }
            ShieldsButtonUIController { button: shields; image: shields.image; newBubble: newShields }
        }
        SideButton { id: holyWater; hue: Theme.gold; icon: "holy_water" }
        MemesPackButton {
            id: memes
            width: 124
            height: 124
            memeArt: memesFace.image
            memeArtsReference: "art/shop/memes/{0}.svg"

            DiscFace { id: memesFace; button: memes; hue: Theme.gold }
            Countdown { id: memesTimer; anchors.horizontalCenter: parent.horizontalCenter; y: 112; size: 23 }
        }
        SideButton {
            id: noAds
            hue: Theme.gold
            icon: "no_ads"

            Tag {
                id: sale
                anchors.horizontalCenter: parent.horizontalCenter
                y: 108
                maxWidth: 150
                size: 23
                color: Theme.red.base
                key: "hud_sale"
            }
        }
    }

    CardsSection {
        cardsCollectionsButton: cards
        cardsCollectionsBubbleRoot: newCards
        cardsCollectionsBubbleText: newCards.label
    }
    NoAdsSection { noAdsPassButton: noAds; noAdsPassButtonSale: sale }
}
