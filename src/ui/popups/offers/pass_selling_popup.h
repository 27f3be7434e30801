#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/shop/i_shop_service.h"
#include "core/shop/i_special_offers_service.h"
#include "ui/popups/offers/reward_strip.h"
#include "ui_framework/widgets/button_timer.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A popup in which the no-ads pass can be taken, at its normal price or, while the sale runs, at its sale price.
/// Taking it pays the extra rewards at once; the unlock popup and then the reward popup only show them.
class PassSellingPopup : public BasePopup {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_INJECT(BasePopup)

public:
    void Construct(IShopService& shopService, IWorldBonusesService& bonusesService,
                   ISpecialOffersService& specialOffersService) {
        _shopService = &shopService;
        _bonusesService = &bonusesService;
        _specialOffersService = &specialOffersService;
    }

protected:
    struct PassViews {
        Button* buyButton;
        Label* price;
        QQuickItem* onSaleRoot;
        Button* buyButtonOnSale;
        Label* priceOnSale;
        Label* priceOnSaleOld;
        ButtonTimer* saleTimer;
        RewardStrip* rewards;
    };

    /// Call it once, from `Awake`.
    void SellPassWith(const PassViews& views);
    void OnEnable() override;

    virtual void OnPassTaken() {}
    virtual void OnPassRewardsShown() {}

    IShopService* _shopService = nullptr;
    IWorldBonusesService* _bonusesService = nullptr;

private:
    void TakePass(const InnapInfo& offer);
    Task<> Celebrate();

    ISpecialOffersService* _specialOffersService = nullptr;
    PassViews _pass{};
};

}  // namespace tarvelon
