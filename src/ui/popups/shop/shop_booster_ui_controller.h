/*
 * Declares the shop row that sells a booster and activates owned ones. Construct supplies the
 * services and Init the booster, which BuyPrice, OnPaid and Owned all read through a bare pointer,
 * so both must run before these are used.
 */
#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "services/audio/i_audio_service.h"
#include "ui/popups/shop/base_shop_item_ui_controller.h"

namespace tarvelon {

/// The row of a booster: buys it into the inventory, and activates it from there.
class ShopBoosterUIController : public BaseShopItemUIController {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BaseShopItemUIController)
    TARVELON_FIELD(Button, activateButton)
    TARVELON_FIELD(Label, amountText)

public:
    using BaseShopItemUIController::BaseShopItemUIController;

    void Construct(IWorldBonusesService& bonusesService, IAudioService& audioService) {
        _bonusesService = &bonusesService;
        _audioService = &audioService;
    }
    void Init(const BoosterInfo& boosterInfo);
    void SetBuyMode(int amount, float priceFactor);

protected:
    int BuyPrice() const override;
    void OnPaid(int price) override;
    void Awake() override;

private:
    // Asks the inventory at each call, so no count kept here can fall out of step.
    int Owned() const { return _shopService->Inventory().BoostersCount(_boosterInfo->Id); }
    void UpdateState();
    void OnActivateButtonClick();

    IWorldBonusesService* _bonusesService = nullptr;
    IAudioService* _audioService = nullptr;
    // Not owned; the info must outlive the row.
    const BoosterInfo* _boosterInfo = nullptr;
    // A row sells single boosters at full price until SetBuyMode says otherwise.
    int _buyAmount = 1;
    float _priceFactor = 1;
};

}  // namespace tarvelon
