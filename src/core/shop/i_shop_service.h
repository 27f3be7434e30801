#pragma once

#include "core/shop/i_inventory.h"
#include "core/shop/i_wallet.h"
#include "core/shop/shop_model.h"

namespace tarvelon {

/// The owner of the player's gold, boosters and taken offers.
class IShopService : public Interface {
public:
    using PurchaseResultDelegate = std::function<void(const std::string& offerId, bool success)>;

    virtual IWallet& Wallet() = 0;
    virtual IInventory& Inventory() = 0;
    virtual const tarvelon::ShopModel& ShopModel() const = 0;

    /// The player has taken an offer at least once.
    virtual bool IsPlayerPayer() const = 0;
    virtual bool HasNoADSPass() const = 0;
    virtual int PurchasesCount(std::string_view offerId) const = 0;
    bool WasInnapPurchased(std::string_view offerId) const { return PurchasesCount(offerId) > 0; }

    /// Forgets that the offer was taken. The store learns of it with the next save of the shop's record.
    virtual bool ErasePurchase(std::string_view offerId) = 0;

    /// Grants the offer at once, whatever its limit: counts it, raises `RewardAcquired`, calls `callback` (which may
    /// be empty), then raises `InnapPurchased`. An unknown id only calls `callback`, with false.
    virtual void PurchaseInnap(const std::string& offerId, const PurchaseResultDelegate& callback) = 0;

    Event<const std::string&, bool> InnapPurchased;
    Event<const RewardSet&, const std::string&> RewardAcquired;  ///< The rewards and the offer's id.
};

}  // namespace tarvelon
