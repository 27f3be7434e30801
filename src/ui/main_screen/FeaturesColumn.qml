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

    property alias middleLeft: column.middleLeft
    property alias middleBottom: column.middleBottom

    width: column.width
    height: parent.height

    SideColumn {
        id: column

        layoutDirection: Qt.RightToLeft

        SideButton { id: episodes; icon: "episodes"; CountBubble { id: newEpisode; reach: 0.14 } }
        SideButton { id: event; hue: Theme.rose; CountBubble { id: newEvent; reach: 0.14 } }
        SideButton { id: cards; hue: Theme.violet; icon: "cards"; CountBubble { id: newCards; reach: 0.14 } }
        SideButton {
            id: shields
            hue: Theme.teal
            icon: "shield"

            CountBubble { id: newShields; reach: 0.14 }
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
            Countdown { id: memesTimer; anchors.horizontalCenter: parent.horizontalCenter; y: 108; size: 23 }
        }
        SideButton {
            id: noAds
            hue: Theme.gold
            icon: "no_ads"

            Tag {
                id: sale
                anchors.horizontalCenter: parent.horizontalCenter
                y: 108
                maxWidth: 138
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
