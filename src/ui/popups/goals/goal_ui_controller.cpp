#include "ui/popups/goals/goal_ui_controller.h"

#include "core/worlds/tarvelon_world_model.h"
#include "engine/text.h"
#include "toolkit/double_formater.h"

namespace tarvelon {

void GoalUIController::InitGoal(const IGoal& goal) {
    const std::string reward = DoubleFormater::GetFormatedValue(goal.Reward());
    _rewardValue->SetText(reward);
    _rewardValueDisabled->SetText(reward);

    const TarvelonUpgradeInfo* const upgrade = _dataProvider->CurrentWorldModel().GetUpgradeModel(goal.ItemId());
    _icon->SetSource(upgrade ? upgrade->Icon.Reference : goal.DefaultIcon());
    _name->SetKey(goal.NameKey());
    _description->SetKey(goal.DescriptionKey(),
                         {goal.ValueFormated(), upgrade ? Localize(upgrade->Id) : goal.ItemId()});
    UpdateState(goal);
}

void GoalUIController::UpdateState(const IGoal& goal) {
    _gatherButton->setVisible(goal.IsFulfilled());
    _disabledButton->setVisible(!goal.IsFulfilled());
    _progressFill->SetFillAmount(goal.Progress());
}

void GoalUIController::Awake() {
    _gatherButton->OnClick(this, [this] { GatherRequested.Raise(); });
}

}  // namespace tarvelon

#include "moc_goal_ui_controller.cpp"
