#pragma once

#include "core/cards/i_cards_service.h"
#include "core/shop/i_shop_service.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A card pack for gold. Its button is live whenever the wallet holds enough.
class ShopChestItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Button, openButton)
    TARVELON_FIELD(Label, counter)
    TARVELON_FIELD(Label, openPrice)
    /// Which of the packs it is, from the smallest.
    TARVELON_PROPERTY(int, chestId, ChestId, 0, )

public:
    using Behaviour::Behaviour;

    void Construct(IShopService& shopService, ICardsService& cardsService) {
        _wallet = &shopService.Wallet();
        _cardsService = &cardsService;
    }
    void Init(int chestId, const CollectibleCardsModel::CardChestInfo& chestInfo);

protected:
    void Awake() override;

private:
    void UpdateView();
    void OnOpenButtonClick();

    IWallet* _wallet = nullptr;
    ICardsService* _cardsService = nullptr;
    int _goldPrice = 0;
};

}  // namespace tarvelon
