/*
 * Declares the shop row of a permanent upgrade, whose level is held by the game state and not by
 * the row. Construct must come before Init, since Init draws the level at once.
 */
#pragma once

#include "core/game/i_game_state_data_provider.h"
#include "ui/kit/gauge.h"
#include "ui/popups/shop/base_shop_item_ui_controller.h"

namespace tarvelon {

/// The row of a permanent upgrade.
class ShopUpgradeUIController : public BaseShopItemUIController {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BaseShopItemUIController)
    TARVELON_FIELD(Gauge, progressFill)
    TARVELON_FIELD(Label, currentProgressValue)
    TARVELON_FIELD(QQuickItem, maxedRoot)

public:
    using BaseShopItemUIController::BaseShopItemUIController;

    void Construct(IGameStateDataProvider& dataProvider) { _dataProvider = &dataProvider; }
    void Init(const PermanentUpgradeInfo& upgradeInfo);
    /// Shows the level and the price as they are now.
    void UpdateState();

protected:
    int BuyPrice() const override;
    void OnPaid(int price) override;

private:
    // Reads the stored level anew at each call, which lets OnPaid see its own increase.
    int Level() const { return _dataProvider->GetPermanentUpgradeLevel(_upgradeInfo->Id); }

    IGameStateDataProvider* _dataProvider = nullptr;
    // Not owned; the info must outlive the row.
    const PermanentUpgradeInfo* _upgradeInfo = nullptr;
};

}  // namespace tarvelon
