/*
 * Runs a booster's row in the shop, from pricing a purchase to using up what is owned. Init ties
 * the row to its booster, and SetBuyMode then sets the amount and discount that both BuyPrice and
 * OnPaid read. Owned boosters leave the inventory through the activate button, and UpdateState
 * redraws the count after either change.
 */
#include "ui/popups/shop/shop_booster_ui_controller.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "services/mmp.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

constexpr auto Placement = "buy boosters";

}  // namespace

void ShopBoosterUIController::Init(const BoosterInfo& boosterInfo) {
    _boosterInfo = &boosterInfo;
    InitItemNameAndDescription(boosterInfo);
    UpdatePrice();
    UpdateState();
}

void ShopBoosterUIController::SetBuyMode(int amount, float priceFactor) {
    _buyAmount = amount;
    _priceFactor = priceFactor;
    UpdatePrice();
}

int ShopBoosterUIController::BuyPrice() const {
    // Rounded once, after the factor is applied to the whole amount: five at a base price of 25
    // and a factor of 0.75 make 93.75, so 94.
    return RoundToInt(_priceFactor * static_cast<float>(_buyAmount * _boosterInfo->BasePrice));
}

void ShopBoosterUIController::OnPaid(int price) {
    const std::string& id = _boosterInfo->Id;
    _shopService->Inventory().AddBoosters(id, _buyAmount);
    const std::string objectId = _buyAmount > 1 ? fmt::format("{}_x{}", id, _buyAmount) : id;
    // Reported after the boosters are added, so that Owned() gives the new count.
    mmp::add_boosters(id, Placement, objectId, _buyAmount, Owned());
    mmp::spend_scrolls(Placement, objectId, price, _shopService->Wallet().CurrentGold());
    UpdateState();
}

void ShopBoosterUIController::Awake() {
    BaseShopItemUIController::Awake();
    _activateButton->OnClick(this, &ShopBoosterUIController::OnActivateButtonClick);
}

void ShopBoosterUIController::UpdateState() {
    _activateButton->SetInteractable(Owned() > 0);
    _amountText->SetText(fmt::format("x{}", Owned()));
}

void ShopBoosterUIController::OnActivateButtonClick() {
    const std::string& id = _boosterInfo->Id;
    // Taking the booster comes first, so a failure leaves no effect, sound or report behind.
    if (!_shopService->Inventory().ConsumeBooster(id)) {
        log::Error("Cannot consume booster with id {}", id);
        return;
    }
    _bonusesService->ActivateBooster(id);
    mmp::use_booster(id, Owned());
    if (!_boosterInfo->ActivationSound.empty()) {
        _audioService->PlayOneShot(_boosterInfo->ActivationSound, true);
    }
    if (_boosterInfo->BoosterType == Booster::TimeWarp) {
        _uiService->Popups().Close(FindAbove<BaseWindow>(this));
    }
    UpdateState();
}

}  // namespace tarvelon

#include "moc_shop_booster_ui_controller.cpp"
