/*
 * Fills the toast from a goal, fades it in, holds it and fades it out before hiding it.
 */
#include "ui/main_screen/widgets/goal_reached_notification_ui_controller.h"

#include "ui/popups/goals/goal_display.h"
#include "view/animation/tween.h"

namespace tarvelon {

void GoalReachedNotificationUIController::ShowGoalFinished(const IGoal& goal,
                                                           const ICurrentWorldDataProvider& dataProvider) {
    _icon->SetSource(GoalIcon(goal, dataProvider.CurrentWorldModel()));
    _description->SetText(GoalDescription(goal));
    // Starting transparent keeps a new goal from flashing up before its fade.
    setOpacity(0);
    setVisible(true);
    _routines.Restart(FadeInAndOut());
}

Task<> GoalReachedNotificationUIController::FadeInAndOut() {
    tween::To(this, "opacity", 1.0, _inAnimationTime);
    // The tween runs alongside this wait, so the wait covers both fade and stay: 0.25 + 5 = 5.25
    // seconds by default.
    co_await Delay(_inAnimationTime + _stayDuration);
    tween::To(this, "opacity", 0.0, _outAnimationTime);
    co_await Delay(_outAnimationTime);
    setVisible(false);
}

}  // namespace tarvelon

#include "moc_goal_reached_notification_ui_controller.cpp"
