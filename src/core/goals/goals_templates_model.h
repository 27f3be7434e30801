#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/record.h"
#include "services/game_terms.h"
#include "toolkit/ranges.h"

namespace tarvelon {

struct GoalTemplate {
    struct GoalRequirements {
        float MinIncomePerSecond = 0;
        TARVELON_RECORD(MinIncomePerSecond)
    };

    Goal GoalType{};
    GoalRequirements Requirements;
    std::string DefaultIcon;
    /// The goal's size: a count, a share of the income or seconds of it, by its kind.
    FloatRange Range;
    /// The reward, in seconds of base passive income.
    FloatRange BasePassiveIncomeRewardFactor;
    TARVELON_RECORD(GoalType, Requirements, DefaultIcon, Range, BasePassiveIncomeRewardFactor)
};

/// How goals of each kind are sized once a world's presets have run out.
struct GoalsTemplatesModel {
    std::vector<GoalTemplate> Templates;
    TARVELON_RECORD(Templates)

    const GoalTemplate* GetGoalTemplate(Goal goal) const;
    /// The kinds that the income allows and that are not active already.
    std::vector<Goal> GetAvailableGoalTypes(double baseIncomePerSecond, std::span<const Goal> activeGoals) const;
};

}  // namespace tarvelon
