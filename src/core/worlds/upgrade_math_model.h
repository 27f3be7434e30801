#pragma once

#include <unordered_map>
#include <vector>

#include "engine/record.h"

namespace tarvelon {

/// An upgrade's curve: for every level, its price and its whole share of the passive and the active income. Each is
/// factor x pow^level, multiplied by every tier reached. A level's values are worked out once.
class UpgradeMathModel {
public:
    struct TierInfo {
        int AtLevel = 0;
        double PassiveIncomeMultiplayer = 1;
        double ActiveIncomeMultiplayer = 1;
        double UnlockPriceMultiplayer = 1;

        TARVELON_RECORD(AtLevel, PassiveIncomeMultiplayer, ActiveIncomeMultiplayer, UnlockPriceMultiplayer)
    };

    double BaseUnlockPrice = 1;
    double UnlockPricePow = 1.08;
    double PassiveFactor = 1;
    double PassivePow = 1.04;
    double ActiveFactor = 1;
    double ActivePow = 1.06;
    /// By increasing level.
    std::vector<TierInfo> Tiers;

    double GetPassiveIncomeDeltaFactor(int level) const { return ValuesAt(level).PassiveIncomeFactor; }
    double GetActiveIncomeDeltaFactor(int level) const { return ValuesAt(level).ActiveIncomeFactor; }
    double GetUnlockPrice(int level) const { return ValuesAt(level).UnlockPrice; }

    /// Levels that were asked for already keep their values.
    void InitailizeFromSimulator(double baseUnlockPrice, double unlockPricePow, double passiveFactor, double passivePow,
                                 double activeFactor, double activePow, std::vector<TierInfo> tiers);

    TARVELON_RECORD(BaseUnlockPrice, UnlockPricePow, PassiveFactor, PassivePow, ActiveFactor, ActivePow, Tiers)

private:
    struct LevelValues {
        double PassiveIncomeFactor = 0;
        double ActiveIncomeFactor = 0;
        double UnlockPrice = 0;
    };

    const LevelValues& ValuesAt(int level) const;
    LevelValues Calculate(int level) const;

    mutable std::unordered_map<int, LevelValues> _levelValuesCache;
};

}  // namespace tarvelon
