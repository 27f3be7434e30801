import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CardsSetPopup {
    topIcon: emblem
    setName: panel.title
    rewardValue: prize.label
    getCardsButton: more
    cardsRoot: sheet
    cardTemplate: PlayingCard {
        objectName: "cardViews"
        size: 232
        button: tap
        scale: tap.down ? 0.95 : 1
        Button { id: tap; anchors.fill: parent; ClickSound {} }
    }

    Panel {
        id: panel

        crest: "cards"
        bodyWidth: 892
        spacing: 40

        Grid { id: sheet; columns: 3; columnSpacing: 60; rowSpacing: 42 }
        Inset {
            width: parent.width
            height: 150

            Icon { id: emblem; x: 12; y: 5; size: 140 }
            BodyText {
                x: 166
                y: 18
                width: 320
                height: 40
                size: Theme.labelSize
                align: Qt.AlignLeft
                key: "cards_set_reward"
            }
            Amount { id: prize; x: 162; y: 62; size: 48; icon: "coin" }
            PushButton { id: more; x: 510; y: 14; width: 364; height: 116; key: "cards_get" }
        }
    }
}
