/*
 * Ties the special offers and the no-ads sale to the game clock. Initialize launches the waiting
 * task, and Tick does nothing until that task has finished. ShopService must outlive this object,
 * since its model and its saved record are held here by reference.
 */
#pragma once

#include "core/shop/i_special_offers_service.h"
#include "core/shop/shop_service.h"
#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class ICutscenesService;
class IGameStateDataProvider;

/// Holds its offers back at start-up until the player has had the welcome-back income and the story.
class SpecialOffersService final : public ISpecialOffersService, public IInitializable, public ITickable {
public:
    SpecialOffersService(ShopService& shopService, ICutscenesService& cutscenesService,
                         IGameStateDataProvider& gameStateDataProvider,
                         ICurrentWorldDataProvider& currentWorldDataProvider, ITimeProvider& timeProvider,
                         IPreferences& preferences);

    ISpecialOffer* ActiveSpecialOffer() const override { return _activeOffer ? &*_activeOffer : nullptr; }
    float NoAdsOfferSaleTimeLeftSec() const override;
    int MemesPackViewIndex() const override { return _memesPackViewIndex; }

    void Initialize() override;
    void Tick() override;

private:
    Task<> StartWhenQuiet();

    bool IsNoAdsOfferSaleAvailableToStart() const;
    void InitNoAdsSale();

    void RestoreSpecialOffer();
    void UpdateSpecialOffer();
    void CreateNextNewSpecialOffer();
    std::string GetNextSpecialOfferId() const;
    void AdvanceMemePicture();
    void OpenStoredOffer(const InnapInfo& offer);
    void SetOfferAvailable(bool available);
    void ShopServiceOnInnapPurchased(const std::string& id, bool success);
    void FollowTheClockBack(const ClockWentBack& back);

    const ShopModel& _model;
    ShopService& _shopService;
    // The shop's own record, not a copy: saving it from here also writes the purchase counts.
    ShopServiceState& _state;
    ICutscenesService& _cutscenesService;
    IGameStateDataProvider& _gameStateDataProvider;
    ICurrentWorldDataProvider& _currentWorldDataProvider;
    ITimeProvider& _timeProvider;
    IPreferences& _preferences;

    // Can still hold an offer that has expired, so _activeOfferAvailable tells whether it is open.
    // A new offer is built in place, which ends the life of the previous one.
    std::optional<tarvelon::ActiveSpecialOffer> _activeOffer;
    // Zero or less until a sale has been held.
    double _noAdsOfferLastActivationTime;
    int _memesPackViewIndex;
    bool _isInit = false;
    bool _activeOfferAvailable = false;
    // Whether a sale was running when last checked, so that Tick can notice its end.
    bool _wasNoAdsOfferOnSale = false;
    Subscription _purchases;
    Subscription _clockWentBack;
    // Declared last and so destroyed first, while the members that StartWhenQuiet uses still
    // exist.
    TaskScope _tasks;
};

}  // namespace tarvelon
