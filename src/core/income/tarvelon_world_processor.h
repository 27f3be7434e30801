#pragma once

#include "core/clock/i_time_provider.h"
#include "core/income/base_income.h"

namespace tarvelon {

class IShopService;
struct TarvelonGameModel;

/// Moves one world forward to a time on the game clock: income, hold energy, the angel guardian's gauge, delayed levels
/// and expired bonuses. A long gap becomes welcome-back income and a clock set far back is fined. An ordinary step
/// is a few multiplications however many upgrades there are, and so is a gap of any length once the income is known.
class TarvelonWorldProcessor {
public:
    static constexpr double MaxNegativeNoFineDeltaTimeSec = 3600;
    static constexpr double MaxNegativeNoNegativeFineDeltaTimeSec = 86400;

    TarvelonWorldProcessor(std::shared_ptr<TarvelonWorldData> worldData, const TarvelonGameModel& gameModel,
                           const IShopService& shop, const ShieldsModel& shields, const IGameStateDataProvider& game);

    const TarvelonWorldData& WorldData() const { return *_worldData; }

    /// Tells when it found the clock a day or more behind the world's last step, having brought the world's own waits
    /// back with it.
    std::optional<ClockWentBack> Process(double currentTime);
    /// What the content notes for the current chapter, or 1. The income does not depend on it.
    double GetChapterIncomeFactor() const;

private:
    void CompleteDelayedUpgrades(double now);
    std::optional<ClockWentBack> StepBack(double now, double deltaTime);
    void BringWaitsForward(const ClockWentBack& back);
    void StepForward(double now, double deltaTime);

    void RecalcIncomePerSecond(double now, double deltaTime);
    /// Both return the share of the active income that the step earns.
    float Hold(double now, double deltaTime);
    float Rest(double now, double deltaTime);
    float RampSinceLastChange(double now, float duration) const;

    double CalcInactivePassiveIncome(double duration) const;
    void GenerateAngelGuardianReward();
    void Book(double deltaTime);

    std::shared_ptr<TarvelonWorldData> _worldData;
    const TarvelonWorldModel& _model;
    TarvelonWorldState& _state;
    const TarvelonGameModel& _gameModel;
    const IShopService& _shop;
    BaseIncome _baseIncome;
    WorldModifiers _modifiers;
    /// No delayed level arrives before this, unless the record was changed meanwhile.
    double _nextArrival = 0;
};

}  // namespace tarvelon
