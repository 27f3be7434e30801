#pragma once

#include <string>

#include "core/goals/i_goal.h"
#include "core/worlds/tarvelon_world_model.h"

namespace tarvelon {

/// The drawing of the goal's upgrade if it has one, or else that of its kind.
std::string GoalIcon(const IGoal& goal, const TarvelonWorldModel& world);

/// What the goal asks for, in the player's language.
std::string GoalDescription(const IGoal& goal);

}  // namespace tarvelon
