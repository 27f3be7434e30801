#pragma once

#include <deque>

#include "core/bonuses/permanent_factors.h"
#include "core/goals/active_goal.h"
#include "core/goals/i_world_goals_service.h"
#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class IShopService;
class IWorldBonusesService;
struct TarvelonGameModel;

/// Keeps the current world's goals filled up and follows their progress. The goals are part of the world's record
/// and are saved with it.
class CurrentWorldGoalsService final : public IWorldGoalsService,
                                       public IInitializable,
                                       public ITickable,
                                       public IDisposable {
public:
    CurrentWorldGoalsService(const GoalsTemplatesModel& templates, const TarvelonGameModel& gameModel,
                             ICurrentWorldDataProvider& world, IGameStateDataProvider& gameState,
                             IWorldBonusesService& bonuses, IShopService& shop);

    /// Starts over for the record that is current now, as soon as its income is known.
    void Initialize() override;
    void Tick() override;
    void Dispose() override { _subscriptions.Clear(); }

    std::vector<const IGoal*> GetActiveGoals() const override;
    const IGoal* GetActiveGoal(int index) const override;
    /// The goals that both the list and the current record hold.
    int GoalsCount() const override;
    int FulfilledGoalsCount() const override;
    bool GatherGoalReward(int index) override;
    void RegenerateAllGoals() override;

private:
    void FollowWorld();
    void FollowBonuses(IWorldBonusesService& bonuses);
    void OnUpgradeBought(const std::string& upgradeId, int previousLevel, int newLevel);
    void OnPermanentUpgradeBought(const std::string& upgradeId, PermanentUpgrade kind, int newLevel);

    Task<> FillWhenIncomeIsKnown();
    std::optional<ActiveGoalState> GenerateGoal();
    void RebuildList();

    std::vector<ActiveGoalState>& SavedGoals() const;
    /// Null past the end of the list or of the record.
    ActiveGoalState* SavedGoal(int index) const;
    double ValueAfterFrame(const ActiveGoalState& goal) const;
    void Advance(Goal kind, double amount);
    void SetValue(int index, double value);

    const GoalsTemplatesModel& _templates;
    const TarvelonGameModel& _gameModel;
    ICurrentWorldDataProvider& _world;
    PermanentFactors _factors;
    /// The screens' view of the saved goals, one a place; empty until the record is filled.
    std::deque<ActiveGoal> _goals;
    double _previousWorldIncomeValue = -1;
    Subscriptions _subscriptions;
    TaskScope _tasks;
};

}  // namespace tarvelon
