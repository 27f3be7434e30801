#pragma once

#include "core/shop/i_shop_service.h"
#include "core/shop/i_special_offers_service.h"
#include "ui/main_screen/hud_section.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The button of the no-ads pass, and the popup that announces its sale once the screen is free.
class NoAdsSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, noAdsPassButton)
    TARVELON_FIELD(QQuickItem, noAdsPassButtonSale)

public:
    void Construct(IShopService& shopService, ISpecialOffersService& specialOffersService);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSaleStateChanged(bool available);
    void OnInnapPurchased();
    Task<> AnnounceSale(double startWait);

    IShopService* _shopService = nullptr;
    ISpecialOffersService* _specialOffersService = nullptr;
};

}  // namespace tarvelon
