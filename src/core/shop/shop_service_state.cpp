/*
 * Keeps purchase counts and the latest special offer in one preferences record; the changing
 * methods touch memory alone and leave the writing to Save.
 */
#include "core/shop/shop_service_state.h"

#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/saved_record.h"

namespace tarvelon {
namespace {

constexpr std::string_view SaveKey = "ShopServiceState";

}  // namespace

ShopServiceState ShopServiceState::LoadOrCreate(IPreferences& preferences) {
    // Without a readable record the shop starts with no purchases and no active offer, its start
    // and duration both 0.
    return LoadRecord<ShopServiceState>(preferences, SaveKey).value_or(ShopServiceState());
}

bool ShopServiceState::Save(IPreferences& preferences) const {
    const bool saved = SaveRecord(preferences, SaveKey, *this);
    if (!saved) {
        log::Error("Something went wrong on saving ShopServiceState!");
    }
    return saved;
}

int ShopServiceState::PurchasesCount(std::string_view id) const {
    const auto* record = FindBy(Purchases, &PurchaseRecord::Id, id);
    return record ? record->TimesBought : 0;
}

void ShopServiceState::IncrementPurchaseCounter(std::string_view id) {
    if (auto* record = FindBy(Purchases, &PurchaseRecord::Id, id)) {
        // Saturates, so a count at the int maximum stays there instead of turning negative.
        record->TimesBought = SaturatingAdd(record->TimesBought, 1);
    } else {
        Purchases.push_back({std::string(id), 1});
    }
}

bool ShopServiceState::ClearPurchases(std::string_view id) {
    return std::erase_if(Purchases, [id](const PurchaseRecord& record) { return record.Id == id; }) > 0;
}

void ShopServiceState::RenewSpecialOffer(std::string_view id, double startTime, double duration) {
    ActiveSpecialOfferId = id;
    AcitveSpecialOfferStartTime = startTime;
    AcitveSpecialOfferDuration = duration;
    // Cleared along with the new times, because a flag left from the previous offer would keep
    // RestoreSpecialOffer from reopening this one.
    AcitveSpecialOfferBought = false;
}

}  // namespace tarvelon
