#pragma once

#include <QQmlComponent>

#include "core/worlds/i_current_world_data_provider.h"
#include "ui/popups/shop/shop_booster_ui_controller.h"
#include "ui/popups/shop/shop_upgrade_ui_controller.h"
#include "ui_framework/windows/base_popup.h"
#include "view/row_list.h"
#include "view/widgets/scroll_view.h"

namespace tarvelon {

/// Sells permanent upgrades and boosters for gold, on two tabs. It opens on the tab where it was left, unless the world
/// or the language has changed since.
class ShopPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(ScrollView, list)
    TARVELON_FIELD(QQuickItem, upgradesRoot)
    TARVELON_FIELD(QQuickItem, boostersRoot)
    TARVELON_FIELD(QQmlComponent, upgradeTemplate)
    TARVELON_FIELD(QQmlComponent, boosterTemplate)
    TARVELON_FIELD(Button, upgradesTabButton)
    TARVELON_FIELD(Button, boostersTabButton)
    TARVELON_FIELD(QQuickItem, buySwitcherRoot)
    TARVELON_FIELD(Button, buySwitcherToggle)
    TARVELON_PROPERTY(bool, singleBoosterBuyMode, SingleBoosterBuyMode, true, ApplyBuyMode())

public:
    static constexpr int MultiBuyModeAmount = 5;
    static constexpr float MultiBuyModePriceFactor = 0.75f;

    void Construct(const ShopModel& shopModel, ICurrentWorldDataProvider& world, IGameStateDataProvider& gameState) {
        _shopModel = &shopModel;
        _world = &world;
        _gameState = &gameState;
    }
    /// Boosters may have come in the gold shop, which opens over this one.
    void Return() override { FillRows(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnLanguageChanged() override { _lastWorldId = NoWorld; }

private:
    enum class Tab { Upgrades, Boosters };
    static constexpr int NoWorld = -1;

    void FillRows();
    void SelectTab(Tab tab);
    void ApplyBuyMode();
    void UpdateUpgrades();

    const ShopModel* _shopModel = nullptr;
    ICurrentWorldDataProvider* _world = nullptr;
    IGameStateDataProvider* _gameState = nullptr;
    RowList<ShopUpgradeUIController> _upgrades;
    RowList<ShopBoosterUIController> _boosters;
    int _lastWorldId = NoWorld;
};

}  // namespace tarvelon
