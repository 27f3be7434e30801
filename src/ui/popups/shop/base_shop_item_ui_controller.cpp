/*
 * Charges the wallet for a shop row and leaves the delivery to the derived class through OnPaid,
 * which runs only after the gold is taken.
 */
#include "ui/popups/shop/base_shop_item_ui_controller.h"

#include "ui/popups/shop/buy_gold_popup.h"
#include "ui_framework/feedback.h"

namespace tarvelon {

void BaseShopItemUIController::InitItemNameAndDescription(const BaseShopItemInfo& itemInfo) {
    _icon->SetSource(itemInfo.Icon);
    _itemName->SetKey(itemInfo.NameKey());
    _itemDescription->SetText(itemInfo.GetDescriptionFormated());
}

void BaseShopItemUIController::OnBuyButtonClick() {
    // Read once, so OnPaid gets the sum really charged even if BuyPrice changes afterwards.
    const int price = BuyPrice();
    if (!_shopService->Wallet().ConsumeGold(price)) {
        _uiService->Popups().Show<BuyGoldPopup>();
        return;
    }
    feedback::Play("coins");
    OnPaid(price);
}

}  // namespace tarvelon

#include "moc_base_shop_item_ui_controller.cpp"
