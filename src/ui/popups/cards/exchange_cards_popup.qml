import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ExchangeCardsPopup {
    Panel {
        titleKey: "cards_exchange"
        crest: "chest"
        bodyWidth: 892
        spacing: 20

        BodyText { width: parent.width; size: Theme.labelSize; key: "cards_exchange_hint" }
        ExchangeRow { rarity: 0 }
        ExchangeRow { rarity: 1 }
        ExchangeRow { rarity: 2 }
        ExchangeRow { rarity: 3 }
        ExchangeRow { rarity: 4 }
    }
}
