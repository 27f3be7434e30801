#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ports/i_preferences.h"
#include "engine/record.h"

namespace tarvelon {

/// The shop's saved record: how often each offer was taken, and the last special offer that was started.
/// The misspelt members are stored under these names.
struct ShopServiceState {
    struct PurchaseRecord {
        std::string Id;
        int TimesBought = 0;

        TARVELON_RECORD(Id, TimesBought)
    };

    static ShopServiceState LoadOrCreate(IPreferences& preferences);
    bool Save(IPreferences& preferences) const;

    int PurchasesCount(std::string_view id) const;
    void IncrementPurchaseCounter(std::string_view id);
    bool ClearPurchases(std::string_view id);

    void RenewSpecialOffer(std::string_view id, double startTime, double duration);
    double SpecialOfferEndTime() const { return AcitveSpecialOfferStartTime + AcitveSpecialOfferDuration; }

    std::optional<std::string> ActiveSpecialOfferId;
    double AcitveSpecialOfferStartTime = 0;
    double AcitveSpecialOfferDuration = 0;
    bool AcitveSpecialOfferBought = false;
    std::vector<PurchaseRecord> Purchases;

    TARVELON_RECORD(ActiveSpecialOfferId, AcitveSpecialOfferStartTime, AcitveSpecialOfferDuration,
                    AcitveSpecialOfferBought, Purchases)
};

}  // namespace tarvelon
