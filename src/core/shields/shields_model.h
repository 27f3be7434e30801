#pragma once

#include <string>
#include <vector>

#include "engine/lookup.h"
#include "engine/record.h"

namespace tarvelon {

/// Every shield that can be won.
struct ShieldsModel {
    enum class ShieldEffect {
        EventsUpgradesCostFactor,
        CardsRareDropFactor,
        HolinessRewardsCount,
        PassiveIncomeFactor,
        ActiveIncomeFactor,
        AllIncomeFactor,
        InfinityEnergy,
        CollectablesDropFrequency,
        PrayerBoostsOfferFrequency,
        EventRewardsFactor,
    };

    struct ShieldData {
        const std::string& NameKey() const { return ShieldId; }
        std::string DescKey() const { return ShieldId + "_desc"; }

        std::string ShieldId;
        int RarityTier = 0;  ///< Lower tiers are handed out first.
        ShieldEffect Effect = ShieldEffect::EventsUpgradesCostFactor;
        float EffectValue = 1;  ///< A multiplier: 1.2 gives a fifth more.
        std::string Icon;

        TARVELON_RECORD(ShieldId, RarityTier, Effect, EffectValue, Icon)
    };

    /// Null for an id that is not listed.
    const ShieldData* GetShieldData(std::string_view shieldId) const {
        return FindBy(Shields, &ShieldData::ShieldId, shieldId);
    }

    std::vector<ShieldData> Shields;

    TARVELON_RECORD(Shields)
};

}  // namespace tarvelon
