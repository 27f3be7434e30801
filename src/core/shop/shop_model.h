/*
 * Describes the shop's stock as plain data: upgrades, boosters, offers, socket prices and chest
 * recipes, with the timings of sales. The lookups hand out pointers and references into the model
 * itself, so it must outlive their users and its lists must not change meanwhile.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/rewards/reward_template.h"
#include "core/shop/shop_items.h"

namespace tarvelon {

/// Everything that the shop sells or gives. A lookup answers with the first match, or null.
struct ShopModel {
    enum class RewardChest { Common, Rare, Epic };

    static constexpr std::string_view DefaultChestId = "default";
    static constexpr std::string_view RedChestId = "red";
    static constexpr std::string_view BlueChestId = "blue";
    static constexpr std::string_view SmallCardsChestId = "small";
    static constexpr std::string_view MediumCardsChestId = "med";
    static constexpr std::string_view BigCardsChestId = "big";

    /// Every offer, in the order that an id is looked for.
    std::vector<const InnapInfo*> AllOffers() const;

    /// Logs an error for an unknown id.
    const InnapInfo* GetOfferById(std::string_view offerId) const;

    // Unlike GetOfferById, this lookup and the three below it return null without logging.
    const BoosterInfo* GetBoosterInfo(std::string_view boosterId) const;
    // Several boosters may share a type; the one listed first is returned, so the order in the
    // data matters.
    const BoosterInfo* GetFirstBoosterInfo(Booster type) const;
    const PermanentUpgradeInfo* GetPermanentUpgradesInfo(std::string_view upgradeId) const;
    const PermanentUpgradeInfo* GetFirstPermanentUpgradesInfo(PermanentUpgrade type) const;
    // Always refers to one of the three chest recipes below. FreeChestReward is not among them and
    // has to be read directly.
    const RewardTemplate& GetChestRewardTemplate(RewardChest grade) const;

    std::vector<PermanentUpgradeInfo> PermanentUpgrades;
    std::vector<BoosterInfo> Boosters;
    // The position in the list is the socket's index.
    std::vector<int> ShieldSocketsUnlockPrices;  ///< A socket without a price above 0 is open from the start.

    std::vector<InnapInfo> SpecialGoldOffers;
    std::vector<InnapInfo> GoldOffers;
    InnapInfo MemePackOffer;
    InnapInfo HollyWaterPackOffer;

    InnapInfo NoAdsOffer;
    // A separate offer, not a discount on NoAdsOffer. The two need different ids, since a lookup
    // would otherwise find NoAdsOffer first.
    InnapInfo NoAdsOfferOnSale;
    // A bare reward without an id, so AllOffers does not include it.
    RewardSet AdditionalNoAdsReward;
    int NoAdsSaleFromSession = 1;
    float SaleDurationSeconds = 0;
    float SaleMinTimeoutSeconds = 0;

    std::vector<std::string> OfferIdsInRotation;
    // Half an hour, unless the data sets another value.
    float OfferDurationSeconds = 1800;
    float MinTimeoutBetweenOffers = 3600;

    RewardTemplate FreeChestReward;
    // A full day by default.
    double FreeChestTimeoutSeconds = 86400;
    RewardTemplate DefaultChestReward;
    RewardTemplate RedChestReward;
    RewardTemplate BlueChestReward;

    TARVELON_RECORD(PermanentUpgrades, Boosters, ShieldSocketsUnlockPrices, SpecialGoldOffers, GoldOffers,
                    MemePackOffer, HollyWaterPackOffer, NoAdsOffer, NoAdsOfferOnSale, AdditionalNoAdsReward,
                    NoAdsSaleFromSession, SaleDurationSeconds, SaleMinTimeoutSeconds, OfferIdsInRotation,
                    OfferDurationSeconds, MinTimeoutBetweenOffers, FreeChestReward, FreeChestTimeoutSeconds,
                    DefaultChestReward, RedChestReward, BlueChestReward)
};

}  // namespace tarvelon
