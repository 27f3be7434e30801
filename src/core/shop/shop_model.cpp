/*
 * Looks up shop items by id or type in the loaded model. Offers are spread over single fields and
 * two lists, so AllOffers first gathers pointers to them and GetOfferById searches the result.
 */
#include "core/shop/shop_model.h"

#include "engine/log.h"
#include "engine/lookup.h"

namespace tarvelon {

// The pointers lead into this model and are valid only while it lives and its offer lists are
// unchanged. Single offers come first, so one of them wins over a listed offer with the same id.
std::vector<const InnapInfo*> ShopModel::AllOffers() const {
    std::vector offers{&MemePackOffer, &HollyWaterPackOffer, &NoAdsOffer, &NoAdsOfferOnSale};
    for (const auto* list : {&SpecialGoldOffers, &GoldOffers}) {
        for (const InnapInfo& offer : *list) {
            offers.push_back(&offer);
        }
    }
    return offers;
}

const InnapInfo* ShopModel::GetOfferById(std::string_view offerId) const {
    const auto offers = AllOffers();
    if (const auto* found = FindBy(offers, &InnapInfo::Id, offerId)) {
        // What was found is an entry of the local list, so the pointer stored in it is returned,
        // not the entry's address.
        return *found;
    }
    log::Error("Offer with id {} wasn't registered!", offerId);
    return nullptr;
}

const BoosterInfo* ShopModel::GetBoosterInfo(std::string_view boosterId) const {
    return FindBy(Boosters, &BoosterInfo::Id, boosterId);
}

const BoosterInfo* ShopModel::GetFirstBoosterInfo(Booster type) const {
    return FindBy(Boosters, &BoosterInfo::BoosterType, type);
}

const PermanentUpgradeInfo* ShopModel::GetPermanentUpgradesInfo(std::string_view upgradeId) const {
    return FindBy(PermanentUpgrades, &PermanentUpgradeInfo::Id, upgradeId);
}

const PermanentUpgradeInfo* ShopModel::GetFirstPermanentUpgradesInfo(PermanentUpgrade type) const {
    return FindBy(PermanentUpgrades, &PermanentUpgradeInfo::UpgradeType, type);
}

const RewardTemplate& ShopModel::GetChestRewardTemplate(RewardChest grade) const {
    switch (grade) {
        case RewardChest::Rare:
            return RedChestReward;
        case RewardChest::Epic:
            return BlueChestReward;
        // Common has no case of its own and lands here.
        default:
            return DefaultChestReward;
    }
}

}  // namespace tarvelon
