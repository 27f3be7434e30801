/*
 * Takes gold for one socket and unlocks it through the shields service. Init must follow Show,
 * since it sets the socket that both the price label and Buy depend on.
 */
#include "ui/popups/shields/shield_socket_unlock_popup.h"

#include "core/shields/i_shields_service.h"
#include "core/shop/i_shop_service.h"
#include "engine/log.h"
#include "engine/lookup.h"
#include "services/mmp.h"
#include "ui/popups/shop/buy_gold_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void ShieldSocketUnlockPopup::Construct(IShopService& shopService, IShieldsService& shieldsService) {
    _shopService = &shopService;
    _shieldsService = &shieldsService;
}

void ShieldSocketUnlockPopup::Init(int socketIndex) {
    _socketIndex = socketIndex;
    _unlockPrice->SetText(std::to_string(Price()));
}

void ShieldSocketUnlockPopup::Awake() {
    _unlockButton->OnClick(this, &ShieldSocketUnlockPopup::Buy);
}

int ShieldSocketUnlockPopup::Price() const {
    // A socket without a price is open from the start (see the shields service), so it is given for nothing here too.
    const int* price = ItemAt(_shopService->ShopModel().ShieldSocketsUnlockPrices, _socketIndex);
    // With no entry for the socket the error is logged and the price is 0, so the label reads "0"
    // and Buy asks the wallet for 0 gold.
    if (!price) {
        log::Error("Shield socket {} has no price", _socketIndex);
    }
    return price ? *price : 0;
}

void ShieldSocketUnlockPopup::Buy() {
    IWallet& wallet = _shopService->Wallet();
    // The gold goes first and the unlock follows only if that succeeds. On failure this popup is
    // not closed here, so the player can try again after buying gold.
    if (!wallet.ConsumeGold(Price())) {
        _uiService->Popups().Show<BuyGoldPopup>();
        return;
    }
    _shieldsService->UnlockSocket(_socketIndex);
    mmp::spend_scrolls("shields", std::to_string(_socketIndex), Price(), wallet.CurrentGold(), -1, "add slot");
    _uiService->Popups().Close(this);
}

}  // namespace tarvelon

#include "moc_shield_socket_unlock_popup.cpp"
