/*
 * Declares the HUD section for the shop and its timed packs. Each pack has its own button and
 * timer, and a single offer-state handler switches them.
 */
#pragma once

#include "core/shop/i_shop_service.h"
#include "core/shop/i_special_offers_service.h"
#include "ui/main_screen/hud_section.h"
#include "ui/main_screen/widgets/memes_pack_button.h"
#include "ui_framework/widgets/button_timer.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The shop button, and the button of the timed pack that is on offer.
class ShopSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, shopButton)
    TARVELON_FIELD(QQuickItem, shopCanBuyUpgradeBubble)
    TARVELON_FIELD(Button, hollyWaterButton)
    TARVELON_FIELD(ButtonTimer, holyWaterOfferTimer)
    TARVELON_FIELD(MemesPackButton, memesPackButton)
    TARVELON_FIELD(ButtonTimer, memesPackOfferTimer)

public:
    void Construct(IShopService& shopService, ISpecialOffersService& specialOffersService);

    void Refresh() override;

protected:
    void Awake() override;

private:
    // Takes no arguments, so that the gold and upgrade events can share it; both amounts are read
    // afresh on each call.
    void UpdateShopBubble();
    void OnSpecialOfferStateChanged(bool available);

    // Both services are borrowed and null until Construct, which must come before Awake and
    // Refresh.
    IShopService* _shopService = nullptr;
    ISpecialOffersService* _specialOffersService = nullptr;
};

}  // namespace tarvelon
