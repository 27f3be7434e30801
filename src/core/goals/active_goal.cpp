/*
 * Turns one saved goal into what a screen shows: progress from 0 to 1, an icon, text keys and the
 * target as text. The methods go through State, which looks the place up anew, so the same object
 * follows the record when the goal at its place is replaced.
 */
#include "core/goals/active_goal.h"

#include <fmt/core.h>

#include <limits>

#include "engine/enum_names.h"
#include "engine/lookup.h"
#include "toolkit/double_formater.h"

namespace tarvelon {
namespace {

constexpr std::string_view GoalNameKeyPostfix = "_goal_name";
constexpr std::string_view GoalDescriptionKeyPostfix = "_goal_description";

/// What a place that is gone reads as.
const ActiveGoalState Missing{.TargetValue = std::numeric_limits<double>::infinity()};

}  // namespace

const ActiveGoalState& ActiveGoal::State() const {
    const ActiveGoalState* const state = ItemAt(_savedGoals(), _index);
    return state ? *state : Missing;
}

bool ActiveGoal::IsFulfilled() const {
    const ActiveGoalState& state = State();
    return state.CurrentValue >= state.TargetValue;
}

float ActiveGoal::Progress() const {
    // The early return also covers a target equal to the start, which would divide by zero below.
    // After it the value is under the target, so the quotient stays below 1: start 50, value 65
    // and target 80 give 15 / 30 = 0.5.
    if (IsFulfilled()) {
        return 1;
    }
    const ActiveGoalState& state = State();
    const double done = state.CurrentValue - state.StartValue;
    return done > 0 ? static_cast<float>(done / (state.TargetValue - state.StartValue)) : 0;
}

std::string ActiveGoal::DefaultIcon() const {
    const GoalTemplate* const goalTemplate = _templates.GetGoalTemplate(GoalType());
    return goalTemplate ? goalTemplate->DefaultIcon : std::string();
}

std::string ActiveGoal::NameKey() const {
    return std::string(EnumName(GoalType())).append(GoalNameKeyPostfix);
}

std::string ActiveGoal::DescriptionKey() const {
    return std::string(EnumName(GoalType())).append(GoalDescriptionKeyPostfix);
}

std::string ActiveGoal::ValueFormated() const {
    switch (GoalType()) {
        case Goal::CollectPrayers:
        case Goal::TapScreen:
        case Goal::UpgradeItem:
            return DoubleFormater::GetGroupedValue(State().TargetValue);
        case Goal::ActiveIncomeDuration:
            return fmt::format("{:.1f}", State().TargetValue);
        case Goal::DoubleActivePrayers:
        case Goal::DoublePassivePrayers:
            // Goals of these two kinds show no number, so the text is empty.
            return {};
        default:
            return DoubleFormater::GetFormatedValue(State().TargetValue);
    }
}

}  // namespace tarvelon
