/*
 * Lends its own widgets to the shared pass selling code, and closes itself when that code has
 * finished its celebration.
 */
#include "ui/popups/offers/no_ads_pass_popup.h"

#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void NoAdsPassPopup::Awake() {
    SellPassWith(
        {_buyButton, _price, _onSaleRoot, _buyButtonOnSale, _priceOnSale, _priceOnSaleOld, _saleTimer, _rewards});
}

void NoAdsPassPopup::OnPassRewardsShown() {
    _uiService->Popups().Close(this);
}

}  // namespace tarvelon

#include "moc_no_ads_pass_popup.cpp"
