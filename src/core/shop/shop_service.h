#pragma once

#include "core/shop/i_shop_service.h"
#include "core/shop/inventory.h"
#include "core/shop/shop_service_state.h"
#include "core/shop/wallet.h"

namespace tarvelon {

/// Loads the wallet, the inventory and the record of taken offers when it is made. It only announces what an offer
/// holds; the bonuses service pays it.
class ShopService final : public IShopService {
public:
    ShopService(const tarvelon::ShopModel& shopModel, IPreferences& preferences);

    IWallet& Wallet() override { return _wallet; }
    IInventory& Inventory() override { return _inventory; }
    const tarvelon::ShopModel& ShopModel() const override { return _model; }

    bool IsPlayerPayer() const override { return !_state.Purchases.empty(); }
    bool HasNoADSPass() const override;
    int PurchasesCount(std::string_view offerId) const override { return _state.PurchasesCount(offerId); }
    bool ErasePurchase(std::string_view offerId) override { return _state.ClearPurchases(offerId); }
    void PurchaseInnap(const std::string& offerId, const PurchaseResultDelegate& callback) override;

    /// The special offers keep their rotation in the same record.
    ShopServiceState& State() { return _state; }

private:
    void AccruePurchase(const InnapInfo& offer);

    const tarvelon::ShopModel& _model;
    IPreferences& _preferences;
    tarvelon::Wallet _wallet;
    tarvelon::Inventory _inventory;
    ShopServiceState _state;
};

}  // namespace tarvelon
