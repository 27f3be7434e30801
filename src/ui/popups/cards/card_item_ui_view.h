#pragma once

#include "core/cards/i_cards_service.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

class UIService;

/// One card: its back until the player owns it, then its picture and the number of copies. With a button, a tap on an
/// owned card enlarges it.
class CardItemUIView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, image)
    TARVELON_FIELD(Sprite, back)
    TARVELON_FIELD(Label, cardName)
    TARVELON_OPTIONAL_FIELD(Button, button)
    /// What the template shows follows from these two.
    TARVELON_PROPERTY(int, count, Count, 0, )
    TARVELON_PROPERTY(int, rarity, Rarity, 0, )
    /// How far it has come on its way out of a pack, from 0 to 1. It turns face up towards the end.
    TARVELON_PROPERTY(qreal, flight, Flight, 1, )

public:
    using Behaviour::Behaviour;

    void Construct(ICardsService& cardsService, UIService& uiService);

    void SetCard(const CollectibleCardsModel::CollectibleCard& card);
    void UpdateView();
    /// Its drawings have come, or will not.
    bool IsCardReady() const { return !_loading.IsBusy(); }

protected:
    void Awake() override;

private:
    ICardsService* _cardsService = nullptr;
    UIService* _uiService = nullptr;
    std::string _cardId;
    TaskScope _loading;
};

}  // namespace tarvelon
