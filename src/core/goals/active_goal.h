#pragma once

#include "core/goals/goals_templates_model.h"
#include "core/goals/i_goal.h"
#include "core/state/tarvelon_world_state.h"

namespace tarvelon {

/// Reads one saved goal for the screens.
class ActiveGoal final : public IGoal {
public:
    ActiveGoal(const ActiveGoalState& state, const GoalsTemplatesModel& templates)
        : _state(state), _templates(templates) {}

    Goal GoalType() const override { return _state.GoalType; }
    float Progress() const override;
    bool IsFulfilled() const override { return _state.CurrentValue >= _state.TargetValue; }
    double Reward() const override { return _state.IncomeReward; }
    std::string DefaultIcon() const override;
    std::string NameKey() const override;
    std::string DescriptionKey() const override;
    std::string ValueFormated() const override;
    std::string ItemId() const override { return _state.ItemId.value_or(""); }

private:
    const ActiveGoalState& _state;
    const GoalsTemplatesModel& _templates;
};

}  // namespace tarvelon
