#pragma once

#include "ui/popups/offers/pass_selling_popup.h"

namespace tarvelon {

/// Offers the no-ads pass, and tells what it is good for.
class NoAdsPassPopup : public PassSellingPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Button, buyButton)
    TARVELON_FIELD(Label, price)
    TARVELON_FIELD(QQuickItem, onSaleRoot)
    TARVELON_FIELD(Button, buyButtonOnSale)
    TARVELON_FIELD(Label, priceOnSale)
    TARVELON_FIELD(Label, priceOnSaleOld)
    TARVELON_FIELD(ButtonTimer, saleTimer)
    TARVELON_FIELD(RewardStrip, rewards)

protected:
    void Awake() override;
    void OnPassRewardsShown() override;
};

}  // namespace tarvelon
