#pragma once

#include <functional>

#include "core/goals/goals_templates_model.h"
#include "core/goals/i_goal.h"
#include "core/state/tarvelon_world_state.h"

namespace tarvelon {

/// Reads one saved goal for the screens, by its place in the list of the record that is current at the time of
/// reading. A place that the list no longer has reads as a goal that pays nothing and is never fulfilled.
class ActiveGoal final : public IGoal {
public:
    using SavedGoals = std::function<const std::vector<ActiveGoalState>&()>;

    ActiveGoal(SavedGoals savedGoals, int index, const GoalsTemplatesModel& templates)
        : _savedGoals(std::move(savedGoals)), _index(index), _templates(templates) {}

    Goal GoalType() const override { return State().GoalType; }
    float Progress() const override;
    bool IsFulfilled() const override;
    double Reward() const override { return State().IncomeReward; }
    std::string DefaultIcon() const override;
    std::string NameKey() const override;
    std::string DescriptionKey() const override;
    std::string ValueFormated() const override;
    std::string ItemId() const override { return State().ItemId.value_or(""); }

private:
    const ActiveGoalState& State() const;

    SavedGoals _savedGoals;
    int _index = 0;
    const GoalsTemplatesModel& _templates;
};

}  // namespace tarvelon
