/*
 * Holds a world's fixed goals as plain records and looks them up by index.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/record.h"
#include "services/game_terms.h"

namespace tarvelon {

// Declared only, so code that calls GetActiveGoalStateFromPreset has to include the world state
// header itself.
struct ActiveGoalState;

struct GoalPreset {
    Goal GoalType{};
    float GoalValue = 0;
    float IncomeReward = 0;
    // Empty for a goal that is not tied to an item.
    std::string ItemId;
    TARVELON_RECORD(GoalType, GoalValue, IncomeReward, ItemId)
};

/// The goals that a world hands out first, in order.
struct GoalsPresetsModel {
    std::vector<GoalPreset> Presets;
    TARVELON_RECORD(Presets)

    bool HasGoalPreset(int index) const { return index >= 0 && index < std::ssize(Presets); }
    // The pointer lasts until Presets changes.
    const GoalPreset* GetGoalPreset(int index) const { return HasGoalPreset(index) ? &Presets[index] : nullptr; }
    std::optional<ActiveGoalState> GetActiveGoalStateFromPreset(int index) const;
};

}  // namespace tarvelon
