/*
 * Sells a card pack for gold: Init shows its price and card count, and a change of the wallet's
 * gold rechecks the button. Awake uses the wallet, so Construct must come first.
 */
#include "ui/popups/shop/shop_chest_item.h"

namespace tarvelon {

void ShopChestItem::Init(int chestId, const CollectibleCardsModel::CardChestInfo& chestInfo) {
    SetChestId(chestId);
    _goldPrice = chestInfo.GoldPrice;
    _counter->SetText(std::to_string(chestInfo.CardsCount));
    _openPrice->SetText(std::to_string(_goldPrice));
    UpdateView();
}

void ShopChestItem::Awake() {
    _openButton->OnClick(this, &ShopChestItem::OnOpenButtonClick);
    _subscriptions += _wallet->GoldValueChanged.Subscribe(this, &ShopChestItem::UpdateView);
}

void ShopChestItem::UpdateView() {
    _openButton->SetInteractable(_wallet->CurrentGold() >= _goldPrice);
}

void ShopChestItem::OnOpenButtonClick() {
    // The pack opens only if the wallet gives up the gold.
    if (_wallet->ConsumeGold(_goldPrice)) {
        _cardsService->OpenCardsPack(_chestId);
    }
}

}  // namespace tarvelon

#include "moc_shop_chest_item.cpp"
