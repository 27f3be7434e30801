#pragma once

#include <optional>

#include "core/goals/goals_templates_model.h"
#include "core/state/tarvelon_world_state.h"
#include "core/worlds/i_current_world_data_provider.h"

/// Makes the current world's goals: its presets first, then drawn ones that are sized by its income.
namespace tarvelon::GoalsFactory {

struct UpgradeGoal {
    /// Empty when every upgrade is at its maximum.
    std::string UpgradeId;
    int StartLevel = 0;
    int LevelsToAdd = 0;
};

/// The next goal, which the world counts as handed out. Nothing, and an error in the log, when no kind is left.
std::optional<ActiveGoalState> GenerateNextGoal(const GoalsTemplatesModel& templates, ICurrentWorldDataProvider& world,
                                                float rewardFactor);

/// `templates` must have one for `goal`.
ActiveGoalState GenerateGoalState(Goal goal, const GoalsTemplatesModel& templates, ICurrentWorldDataProvider& world,
                                  float rewardFactor);

UpgradeGoal GetRandomUpgradeGoal(const GoalTemplate& goalTemplate, ICurrentWorldDataProvider& world);

}  // namespace tarvelon::GoalsFactory
