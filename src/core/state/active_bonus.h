#pragma once

#include "engine/record.h"

namespace tarvelon {

enum class Bonus {
    Undefined = 0,
    DoubleActiveIncome = 1,
    DoublePassiveIncome = 2,
    PrayersBonus = 10,
    BoosterInfinityEnergy = 20,
    BoosterBonusActiveIncome = 21,
    BoosterBonusPassiveIncome = 22,
};

/// A bonus that is running in one world. Times are on the game clock.
struct ActiveBonus {
    Bonus BonusType = Bonus::Undefined;
    double StartTime = 0;
    float DurationSeconds = 0;
    float EffectValue = 0;

    bool ApplyForPassiveIncome() const {
        return BonusType == Bonus::DoublePassiveIncome || BonusType == Bonus::PrayersBonus ||
               BonusType == Bonus::BoosterBonusPassiveIncome;
    }

    bool ApplyForActiveIncome() const {
        return BonusType == Bonus::DoubleActiveIncome || BonusType == Bonus::PrayersBonus ||
               BonusType == Bonus::BoosterBonusActiveIncome;
    }

    double EndTime() const { return StartTime + DurationSeconds; }
    bool IsExpired(double currentTime) const { return EndTime() < currentTime; }
    float DurationLeftSeconds(double currentTime) const { return static_cast<float>(EndTime() - currentTime); }

    /// The share of the step during which the bonus still ran, if it ended inside the step; otherwise 0.
    float EffectValuePercent(double previousTime, double currentTime) const {
        const bool endedInside = previousTime < EndTime() && EndTime() < currentTime;
        return endedInside ? static_cast<float>((EndTime() - previousTime) / (currentTime - previousTime)) : 0;
    }

    TARVELON_RECORD(BonusType, StartTime, DurationSeconds, EffectValue, ApplyForPassiveIncome(), ApplyForActiveIncome())
};

}  // namespace tarvelon
