/*
 * Keeps an upgrade row's price and button in step with the balance, and raises an event when the
 * player asks to buy. UpdateCurrentState runs often, so it calls Reprice only when the labels may
 * be wrong, while the button is checked each time.
 */
#include "ui/popups/upgrades/base_upgrade_ui_controller.h"

#include "toolkit/double_formater.h"

namespace tarvelon {

void BaseUpgradeUIController::Awake() {
    _upgradeButton->OnClick(this, [this] { PurchaseRequest.Raise(*this); });
}

void BaseUpgradeUIController::Init(const TarvelonUpgradeInfo& upgrade) {
    _model = &upgrade;
    _upgradeName->SetKey(upgrade.Id);
    _upgradeIcon->SetSource(upgrade.Icon.Reference);
}

void BaseUpgradeUIController::SetMultiBuyMode(bool isMultiBuy) {
    _multiBuyMode = isMultiBuy;
    Reprice();
}

void BaseUpgradeUIController::UpdateCurrentState() {
    const double balance = _world->CurrentIncome();
    const bool hasOutgrownLabels = _multiBuyMode && (balance < _pricedBalance || balance > _priceOfOneMore);
    if (_isStale || hasOutgrownLabels || _priceFactor != _world->FinalSceneUpgradesCostFactor()) {
        Reprice();
    }
    // Follows a rising balance too: after 100 grows to 150, a fall to 120 is noticed in bulk mode.
    _pricedBalance = balance;
    _upgradeButton->SetInteractable(balance > _singlePrice && !IsBlocked());
}

void BaseUpgradeUIController::Reprice() {
    const int level = CurrentLevel();
    const int levels = _multiBuyMode ? _world->GetLevelsCountAvailableToBuy(*_model, level) : 1;
    // A row priced while hidden stays stale, so its first update in view prices it again.
    _isStale = !IsActiveInHierarchy();
    _priceFactor = _world->FinalSceneUpgradesCostFactor();
    _pricedBalance = _world->CurrentIncome();
    _singlePrice = _model->GetPurchasePrice(level + 1, _priceFactor);
    // At level 10 with three levels affordable this is the price of four, up to level 14.
    _priceOfOneMore = _model->GetPurchasePrice(level, level + levels + 1, _priceFactor);
    UpdateBuyLabels(levels, _model->GetPurchasePrice(level, level + std::max(levels, 1), _priceFactor));
}

void BaseUpgradeUIController::UpdateBuyLabels(int, double price) {
    _unlockPrice->SetText(DoubleFormater::GetFormatedValue(price));
}

}  // namespace tarvelon

#include "moc_base_upgrade_ui_controller.cpp"
