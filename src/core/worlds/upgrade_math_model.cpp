/*
 * Computes an upgrade's price and income factors for a level from three power curves and the tiers
 * reached, and caches the three together. The public getters all go through the cache, so asking
 * for one value also prepares the other two.
 */
#include "core/worlds/upgrade_math_model.h"

#include <cmath>

namespace tarvelon {

void UpgradeMathModel::InitailizeFromSimulator(double baseUnlockPrice, double unlockPricePow, double passiveFactor,
                                               double passivePow, double activeFactor, double activePow,
                                               std::vector<TierInfo> tiers) {
    BaseUnlockPrice = baseUnlockPrice;
    UnlockPricePow = unlockPricePow;
    PassiveFactor = passiveFactor;
    PassivePow = passivePow;
    ActiveFactor = activeFactor;
    ActivePow = activePow;
    Tiers = std::move(tiers);
}

const UpgradeMathModel::LevelValues& UpgradeMathModel::ValuesAt(int level) const {
    // One lookup both finds and reserves the entry. References into an unordered map survive later
    // insertions, so the returned one stays valid.
    const auto [entry, isNew] = _levelValuesCache.try_emplace(level);
    if (isNew) {
        entry->second = Calculate(level);
    }
    return entry->second;
}

UpgradeMathModel::LevelValues UpgradeMathModel::Calculate(int level) const {
    LevelValues values{.PassiveIncomeFactor = PassiveFactor * std::pow(PassivePow, level),
                       .ActiveIncomeFactor = ActiveFactor * std::pow(ActivePow, level),
                       .UnlockPrice = BaseUnlockPrice * std::pow(UnlockPricePow, level)};
    for (const TierInfo& tier : Tiers) {
        // Relies on the tiers' rising order: with tiers at 10, 25 and 50, level 25 takes the first
        // two and stops at the third.
        if (tier.AtLevel > level) {
            break;
        }
        values.PassiveIncomeFactor *= tier.PassiveIncomeMultiplayer;
        values.ActiveIncomeFactor *= tier.ActiveIncomeMultiplayer;
        values.UnlockPrice *= tier.UnlockPriceMultiplayer;
    }
    return values;
}

}  // namespace tarvelon
