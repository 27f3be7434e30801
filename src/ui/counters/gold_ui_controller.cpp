/*
 * Redraws the gold label whenever the wallet reports a change, and opens the purchase popup from
 * the button.
 */
#include "ui/counters/gold_ui_controller.h"

#include "core/shop/i_wallet.h"
#include "core/shop/wallet.h"
#include "ui/popups/shop/buy_gold_popup.h"

namespace tarvelon {

void GoldUIController::Construct(IShopService& shopService, UIService& uiService) {
    _shopService = &shopService;
    _uiService = &uiService;
}

void GoldUIController::Awake() {
    _addButton->OnClick(this, [this] { _uiService->Popups().Show<BuyGoldPopup>(); });
    _subscriptions += _shopService->Wallet().GoldValueChanged.Subscribe(this, &GoldUIController::Redraw);
    // The first amount is drawn here, without waiting for a change. `Redraw` asks the wallet for
    // the current amount, so it needs nothing from the event.
    Redraw();
}

void GoldUIController::Redraw() {
    _currentValue->SetText(std::to_string(_shopService->Wallet().CurrentGold()));
}

}  // namespace tarvelon

#include "moc_gold_ui_controller.cpp"
