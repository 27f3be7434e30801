import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CardsPopup {
    cardsSetViewPrototype: CardsSetTile {}
    cartSetsRoot: tiles
    addCardsButton: more
    exchangeButton: exchange
    downloadNotice: notice

    Panel {
        titleKey: "cards_title"
        crest: "cards"
        bodyWidth: 892
        spacing: 32

        Grid { id: tiles; columns: 2; spacing: 24 }
        Stack {
            id: notice

            width: parent.width
            padding: 80

            Spinner {}
            BodyText { width: 700; key: "cards_downloading" }
        }
        Row {
            spacing: 24
            PushButton { id: exchange; width: 434; hue: Theme.violet; icon: "chest"; key: "cards_exchange" }
            PushButton { id: more; width: 434; icon: "pack_medium"; key: "cards_get" }
        }
    }
}
