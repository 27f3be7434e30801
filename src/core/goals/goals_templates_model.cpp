/*
 * Finds goal templates by kind and lists the kinds that a given income allows.
 */
#include "core/goals/goals_templates_model.h"

#include "engine/lookup.h"

namespace tarvelon {

const GoalTemplate* GoalsTemplatesModel::GetGoalTemplate(Goal goal) const {
    return FindBy(Templates, &GoalTemplate::GoalType, goal);
}

std::vector<Goal> GoalsTemplatesModel::GetAvailableGoalTypes(double baseIncomePerSecond,
                                                             std::span<const Goal> activeGoals) const {
    std::vector<Goal> available;
    for (const GoalTemplate& goal : Templates) {
        // The minimum is inclusive: a requirement of 50 is met at exactly 50 a second. Kinds keep
        // the order of the templates.
        if (goal.Requirements.MinIncomePerSecond <= baseIncomePerSecond && !Contains(activeGoals, goal.GoalType)) {
            available.push_back(goal.GoalType);
        }
    }
    return available;
}

}  // namespace tarvelon
