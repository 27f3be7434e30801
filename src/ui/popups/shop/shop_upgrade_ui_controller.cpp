/*
 * Shows a permanent upgrade's progress and price, and raises its level once paid for. OnPaid does
 * not redraw the row itself; ShopPopup calls UpdateState when told of a bought upgrade.
 */
#include "ui/popups/shop/shop_upgrade_ui_controller.h"

#include <fmt/format.h>

#include "engine/numbers.h"
#include "services/mmp.h"

namespace tarvelon {

void ShopUpgradeUIController::Init(const PermanentUpgradeInfo& upgradeInfo) {
    _upgradeInfo = &upgradeInfo;
    InitItemNameAndDescription(upgradeInfo);
    UpdateState();
}

void ShopUpgradeUIController::UpdateState() {
    const auto level = static_cast<float>(Level());
    const bool isMaxed = Level() >= _upgradeInfo->MaxLevel;
    // Level 3 of 10 fills 0.3. The maxed case also keeps a MaxLevel of 0 out of the division.
    _progressFill->SetFillAmount(isMaxed ? 1 : level / static_cast<float>(_upgradeInfo->MaxLevel));
    _currentProgressValue->SetText(fmt::format("{}%", RoundToInt(level * 100 * _upgradeInfo->ValuePerLevel)));
    SetForSale(!isMaxed);
    _maxedRoot->setVisible(isMaxed);
    UpdatePrice();
}

int ShopUpgradeUIController::BuyPrice() const {
    // The price is that of the level after the current one.
    return _upgradeInfo->CalcPrice(SaturatingAdd(Level(), 1), _dataProvider->PermanentUpgradesCostFactor());
}

void ShopUpgradeUIController::OnPaid(int price) {
    _dataProvider->IncreasePermanentUpgradeLevel(_upgradeInfo->Id);
    // Level() is read after the increase, so the new level is reported.
    mmp::spend_scrolls("buy permanent upgrade", _upgradeInfo->Id, price, _shopService->Wallet().CurrentGold(), Level());
}

}  // namespace tarvelon

#include "moc_shop_upgrade_ui_controller.cpp"
