#pragma once

#include "core/shop/i_shop_service.h"
#include "ui_framework/windows/ui_service.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A row of the shop: something with a picture, a name, a description and a price in gold.
class BaseShopItemUIController : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Button, buyButton)
    TARVELON_FIELD(Label, priceValue)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Label, itemName)
    TARVELON_FIELD(Label, itemDescription)

public:
    using Behaviour::Behaviour;

    void Construct(IShopService& shopService, UIService& uiService) {
        _shopService = &shopService;
        _uiService = &uiService;
    }

protected:
    virtual int BuyPrice() const = 0;
    /// The gold has been taken.
    virtual void OnPaid(int price) = 0;

    void Awake() override { _buyButton->OnClick(this, &BaseShopItemUIController::OnBuyButtonClick); }
    void InitItemNameAndDescription(const BaseShopItemInfo& itemInfo);
    void UpdatePrice() { _priceValue->SetText(std::to_string(BuyPrice())); }
    void SetForSale(bool isForSale) { _buyButton->setVisible(isForSale); }

    IShopService* _shopService = nullptr;
    UIService* _uiService = nullptr;

private:
    void OnBuyButtonClick();
};

}  // namespace tarvelon
