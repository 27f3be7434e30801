/*
 * Turns the preset at an index into a fresh goal state, or into nothing when the index is outside
 * the list.
 */
#include "core/goals/goals_presets_model.h"

#include "core/state/tarvelon_world_state.h"

namespace tarvelon {

std::optional<ActiveGoalState> GoalsPresetsModel::GetActiveGoalStateFromPreset(int index) const {
    const GoalPreset* const preset = GetGoalPreset(index);
    if (!preset) {
        return std::nullopt;
    }
    // Start and current values keep their defaults, and an empty item id becomes no id at all.
    return ActiveGoalState{.GoalType = preset->GoalType,
                           .TargetValue = preset->GoalValue,
                           .IncomeReward = preset->IncomeReward,
                           .ItemId = preset->ItemId.empty() ? std::nullopt : std::optional(preset->ItemId)};
}

}  // namespace tarvelon
