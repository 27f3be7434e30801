/*
 * Builds the shop's rows from the model and switches between the upgrade and booster tabs. Rows
 * are filled each time the popup is enabled or returned to, and the buy mode is then applied to
 * the booster rows. A bought permanent upgrade refreshes the upgrade rows without refilling them.
 */
#include "ui/popups/shop/shop_popup.h"

#include <algorithm>

namespace tarvelon {
namespace {

template <class Item, class Row>
void ShowItems(const std::vector<Item>& items, RowList<Row>& rows, QQmlComponent* rowTemplate, QQuickItem* parent) {
    // Sized by the enabled items alone, so the iterator below has a row for each: five items with
    // two disabled need three rows.
    rows.Resize(std::ranges::count(items, false, &Item::Disabled), rowTemplate, parent);
    auto row = rows.begin();
    for (const Item& item : items) {
        if (!item.Disabled) {
            (*row++)->Init(item);
        }
    }
}

}  // namespace

void ShopPopup::Awake() {
    _upgradesTabButton->OnClick(this, [this] { SelectTab(Tab::Upgrades); });
    _boostersTabButton->OnClick(this, [this] { SelectTab(Tab::Boosters); });
    _buySwitcherToggle->OnClick(this, [this] { SetSingleBoosterBuyMode(!_singleBoosterBuyMode); });
    _subscriptions += _gameState->PermanentUpgradeBought.Subscribe(this, &ShopPopup::UpdateUpgrades);
}

void ShopPopup::OnEnable() {
    FillRows();
    // The first opening and a language change leave NoWorld here, which also differs from the
    // current world and so brings back the upgrades tab.
    if (std::exchange(_lastWorldId, _world->CurrentWorldId()) != _world->CurrentWorldId()) {
        SelectTab(Tab::Upgrades);
    }
}

void ShopPopup::FillRows() {
    ShowItems(_shopModel->PermanentUpgrades, _upgrades, _upgradeTemplate, _upgradesRoot);
    ShowItems(_shopModel->Boosters, _boosters, _boosterTemplate, _boostersRoot);
    // Rows just created start out selling singles, whatever mode the popup is in.
    ApplyBuyMode();
}

void ShopPopup::SelectTab(Tab tab) {
    const bool isBoosters = tab == Tab::Boosters;
    _upgradesRoot->setVisible(!isBoosters);
    _boostersRoot->setVisible(isBoosters);
    _buySwitcherRoot->setVisible(isBoosters);
    // The open tab's own button is disabled, so only the other can be pressed.
    _upgradesTabButton->SetInteractable(isBoosters);
    _boostersTabButton->SetInteractable(!isBoosters);
    _list->SetOffset(0);
}

void ShopPopup::ApplyBuyMode() {
    for (ShopBoosterUIController* row : _boosters) {
        _singleBoosterBuyMode ? row->SetBuyMode(1, 1) : row->SetBuyMode(MultiBuyModeAmount, MultiBuyModePriceFactor);
    }
}

// Every row, since one of the upgrades lowers the prices of them all.
void ShopPopup::UpdateUpgrades() {
    for (ShopUpgradeUIController* row : _upgrades) {
        row->UpdateState();
    }
}

}  // namespace tarvelon

#include "moc_shop_popup.cpp"
