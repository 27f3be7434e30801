/*
 * Picks a goal's icon and builds its description from the goal's own keys and values.
 */
#include "ui/popups/goals/goal_display.h"

#include "engine/text.h"

namespace tarvelon {

std::string GoalIcon(const IGoal& goal, const TarvelonWorldModel& world) {
    // Only upgrade goals are looked up; one whose item has no upgrade model falls back to the
    // default icon.
    const auto* upgrade = goal.GoalType() == Goal::UpgradeItem ? world.GetUpgradeModel(goal.ItemId()) : nullptr;
    return upgrade ? upgrade->Icon.Reference : goal.DefaultIcon();
}

std::string GoalDescription(const IGoal& goal) {
    // Without an item the text takes the value alone; otherwise the item's localized name follows
    // as a second argument.
    if (goal.ItemId().empty()) {
        return Localize(goal.DescriptionKey(), goal.ValueFormated());
    }
    return Localize(goal.DescriptionKey(), goal.ValueFormated(), Localize(goal.ItemId()));
}

}  // namespace tarvelon
