#include "core/goals/active_goal.h"

#include <fmt/core.h>

#include "engine/enum_names.h"
#include "toolkit/double_formater.h"

namespace tarvelon {
namespace {

constexpr std::string_view GoalNameKeyPostfix = "_goal_name";
constexpr std::string_view GoalDescriptionKeyPostfix = "_goal_description";

}  // namespace

float ActiveGoal::Progress() const {
    if (IsFulfilled()) {
        return 1;
    }
    const double done = _state.CurrentValue - _state.StartValue;
    return done > 0 ? static_cast<float>(done / (_state.TargetValue - _state.StartValue)) : 0;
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
            return DoubleFormater::GetGroupedValue(_state.TargetValue);
        case Goal::ActiveIncomeDuration:
            return fmt::format("{:.1f}", _state.TargetValue);
        case Goal::DoubleActivePrayers:
        case Goal::DoublePassivePrayers:
            return {};
        default:
            return DoubleFormater::GetFormatedValue(_state.TargetValue);
    }
}

}  // namespace tarvelon
