/*
 * Turns an offer id into a saved purchase count and two events: RewardAcquired first, then
 * InnapPurchased, with the caller's callback run between them.
 */
#include "core/shop/shop_service.h"

#include "engine/log.h"

namespace tarvelon {

ShopService::ShopService(const tarvelon::ShopModel& shopModel, IPreferences& preferences)
    : _model(shopModel),
      _preferences(preferences),
      _wallet(preferences),
      _inventory(preferences),
      _state(ShopServiceState::LoadOrCreate(preferences)) {}

bool ShopService::HasNoADSPass() const {
    return WasInnapPurchased(_model.NoAdsOffer.Id) || WasInnapPurchased(_model.NoAdsOfferOnSale.Id);
}

void ShopService::PurchaseInnap(const std::string& offerId, const PurchaseResultDelegate& callback) {
    const InnapInfo* offer = _model.GetOfferById(offerId);
    if (offer) {
        AccruePurchase(*offer);
    } else {
        log::Error("Offer with id {} wasn't find in ShopModle!", offerId);
    }
    if (callback) {
        callback(offerId, offer != nullptr);
    }
    if (offer) {
        InnapPurchased.Raise(offer->Id, true);
    }
}

void ShopService::AccruePurchase(const InnapInfo& offer) {
    // Counted and saved before the event, so a RewardAcquired handler already reads the new count.
    _state.IncrementPurchaseCounter(offer.Id);
    _state.Save(_preferences);
    // An offer with an empty Value still counts as a purchase; it just announces no reward.
    if (!offer.Value.IsEmpty()) {
        RewardAcquired.Raise(offer.Value, offer.Id);
    }
}

}  // namespace tarvelon
