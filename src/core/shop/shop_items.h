#pragma once

#include <string>

#include "core/rewards/reward_set.h"
#include "engine/record.h"

namespace tarvelon {

enum class Booster { UnlimitedEnergy, ActiveIncomeFactor, PassiveIncomeFactor, HeavenlyPrayers, TimeWarp };

enum class PermanentUpgrade {
    Undefined,
    PassiveIncomeFactor,
    ActiveIncomeFactor,
    PresentValue,
    QuickTimeBonusValue,
    HollyPrayersDuration,
    AngelGuardianValue,
    IncomeForAdsValue,
    EnergyRechargeSpeed,
    EnergyVolume,
    AngelGuardianGatherSpeed,
    GoalRewardsValue,
    HollyPrayersFactor,
    ReducePermanentUpgradesCosts,
    ReduceSceneUpgradesCosts,
    QuickTimeFrequency,
};

/// Something that the shop sells for gold.
struct BaseShopItemInfo {
    virtual ~BaseShopItemInfo() = default;

    const std::string& NameKey() const { return Id; }
    std::string DescriptionKey() const { return Id + "_desc"; }
    virtual std::string GetDescriptionFormated() const;

    std::string Id;
    int BasePrice = 0;
    std::string Icon;
    bool Disabled = false;

    TARVELON_RECORD(Id, BasePrice, Icon, Disabled)
};

/// A consumable that waits in the inventory until it is activated.
struct BoosterInfo : BaseShopItemInfo {
    Booster BoosterType = Booster::UnlimitedEnergy;
    float DurationSeconds = 0;  ///< For a time warp, the seconds of income that it pays at once.
    float Value = 0;
    std::string ActivationSound;

    TARVELON_DERIVED_RECORD(BaseShopItemInfo, BoosterType, DurationSeconds, Value, ActivationSound)
};

/// An upgrade whose levels last across worlds.
struct PermanentUpgradeInfo : BaseShopItemInfo {
    float GetValue(int currentLevel) const { return ValuePerLevel * static_cast<float>(currentLevel); }

    /// The gold that reaching `nextLevel` costs.
    int CalcPrice(int nextLevel, float costFactor) const;

    std::string GetDescriptionFormated() const override;

    PermanentUpgrade UpgradeType = PermanentUpgrade::Undefined;
    float ValuePerLevel = 0.1f;
    int MaxLevel = 100;
    float PriceIncrementPerLevel = 1;
    float PriceLevelPow = 1.05f;

    TARVELON_DERIVED_RECORD(BaseShopItemInfo, UpgradeType, ValuePerLevel, MaxLevel, PriceIncrementPerLevel,
                            PriceLevelPow)
};

/// An offer. It shows a price but is granted at once: the game takes no payment, and so knows no local prices.
struct InnapInfo {
    /// "$4.99", or `factor` times that for a crossed-out old price, with the decimal mark of the player's language.
    std::string FormattedPrice(float factor = 1) const;

    std::string Id;
    float USDPrice = 0;
    RewardSet Value;
    int BuyLimit = -1;

    TARVELON_RECORD(Id, USDPrice, Value, BuyLimit)
};

}  // namespace tarvelon
