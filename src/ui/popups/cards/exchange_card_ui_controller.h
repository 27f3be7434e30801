/*
 * Declares the row that turns duplicates of a single rarity into a chest; the rarity is a value
 * set on the item, and the rest comes through Construct.
 */
#pragma once

#include "core/cards/i_cards_service.h"
#include "ui/kit/gauge.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class IWorldBonusesService;

/// The duplicates of one rarity, and the chest that enough of them buy.
class ExchangeCardUIController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_VALUE(int, rarity, 0)
    TARVELON_FIELD(Sprite, cardBack)
    TARVELON_FIELD(Gauge, progressFillImage)
    TARVELON_FIELD(Label, progressAmountValue)
    TARVELON_FIELD(Label, totalAmountValue)
    TARVELON_FIELD(Button, collectButton)
    TARVELON_FIELD(Sprite, chest)

public:
    using Behaviour::Behaviour;

    // Only the addresses are kept, so all four objects must outlive the row.
    void Construct(ICardsService& cardsService, IWorldBonusesService& bonusesService,
                   ICurrentWorldDataProvider& currentWorldDataProvider, const ShopModel& shopModel);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The property is a plain int and is cast unchecked, so it has to hold a valid CardRarity
    // value.
    CardRarity Rarity() const { return static_cast<CardRarity>(_rarity); }
    /// Null when the content has none for this rarity.
    const CollectibleCardsModel::CardsExchangeInfo* Terms() const;
    // Leaves the row as it is when there are no terms.
    void UpdateState();
    void OnCardsExchange();

    ICardsService* _cardsService = nullptr;
    IWorldBonusesService* _bonusesService = nullptr;
    ICurrentWorldDataProvider* _currentWorldDataProvider = nullptr;
    const ShopModel* _shopModel = nullptr;
};

}  // namespace tarvelon
