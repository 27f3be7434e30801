/*
 * Writes a goal into its row and raises GatherRequested when the gather button is clicked.
 */
#include "ui/popups/goals/goal_ui_controller.h"

#include "toolkit/double_formater.h"
#include "ui/popups/goals/goal_display.h"

namespace tarvelon {

void GoalUIController::InitGoal(const IGoal& goal) {
    const std::string reward = DoubleFormater::GetFormatedValue(goal.Reward());
    _rewardValue->SetText(reward);
    // Both labels get the reward here, so UpdateState can swap the two buttons without touching
    // it.
    _rewardValueDisabled->SetText(reward);

    _icon->SetSource(GoalIcon(goal, _dataProvider->CurrentWorldModel()));
    _name->SetKey(goal.NameKey());
    _description->SetText(GoalDescription(goal));
    UpdateState(goal);
}

void GoalUIController::UpdateState(const IGoal& goal) {
    _gatherButton->setVisible(goal.IsFulfilled());
    _disabledButton->setVisible(!goal.IsFulfilled());
    _progressFill->SetFillAmount(goal.Progress());
}

void GoalUIController::Awake() {
    // The event carries no goal or index, so the subscriber has to know which row it listens to.
    _gatherButton->OnClick(this, [this] { GatherRequested.Raise(); });
}

}  // namespace tarvelon

#include "moc_goal_ui_controller.cpp"
