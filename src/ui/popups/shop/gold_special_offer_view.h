#pragma once

#include "core/shop/i_shop_service.h"
#include "ui/popups/offers/reward_strip.h"
#include "ui_framework/windows/ui_service.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// One page of the gold shop's carousel: a pack that can be taken only so many times.
class GoldSpecialOfferView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, artView)
    TARVELON_FIELD(Button, specialPackBuyBtn)
    TARVELON_FIELD(Label, specialPackName)
    TARVELON_FIELD(Label, specialPackCost)
    TARVELON_FIELD(Label, availabilityLbl)
    TARVELON_FIELD(QQuickItem, soldOutRoot)
    TARVELON_FIELD(RewardStrip, rewards)

public:
    using Behaviour::Behaviour;

    void Construct(UIService& uiService, IShopService& shopService) {
        _uiService = &uiService;
        _shopService = &shopService;
    }
    /// Once. The pack's picture and name are found by its id.
    void Init(const InnapInfo& offer);

protected:
    void OnLanguageChanged() override { UpdateAvailableState(); }

private:
    void PurchaseInternal();
    void UpdateAvailableState();

    UIService* _uiService = nullptr;
    IShopService* _shopService = nullptr;
    const InnapInfo* _offer = nullptr;
};

}  // namespace tarvelon
