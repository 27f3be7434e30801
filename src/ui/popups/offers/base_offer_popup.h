#pragma once

#include "core/shop/i_shop_service.h"
#include "core/shop/i_special_offers_service.h"
#include "ui/popups/offers/reward_strip.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A timed pack: its rewards, its price beside a higher one that is struck through, and the time that it has left.
class BaseOfferPopup : public BasePopup {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(RewardStrip, rewards)
    TARVELON_FIELD(Button, buyButton)
    TARVELON_FIELD(Label, price)
    TARVELON_FIELD(Label, priceOld)
    TARVELON_FIELD(Label, timeLeft)
    TARVELON_VALUE(float, oldPriceFactor, 2)

public:
    void Construct(IShopService& shopService, ISpecialOffersService& specialOffersService) {
        _shopService = &shopService;
        _specialOffersService = &specialOffersService;
    }

protected:
    virtual const InnapInfo& Offer() const = 0;

    void Awake() override;
    void OnEnable() override { _routines.Start(KeepTimerFresh()); }

    IShopService* _shopService = nullptr;
    ISpecialOffersService* _specialOffersService = nullptr;

private:
    void OnBuyButtonClick();
    void UpdateTimer();
    Task<> KeepTimerFresh();
};

}  // namespace tarvelon
