/*
 * Declares the HUD section that counts fulfilled goals. Its count is refreshed by two routes: at
 * once when the goals service reports a change, and after a delay when the section is refreshed.
 */
#pragma once

#include "core/goals/i_world_goals_service.h"
#include "ui/main_screen/hud_section.h"
#include "ui/main_screen/widgets/goal_reached_notification_ui_controller.h"
#include "view/animation/animator.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The goals button with its count, and the toast of a goal that has just been fulfilled.
class GoalsSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, goalsBtn)
    TARVELON_FIELD(GoalReachedNotificationUIController, goalReachedNotification)
    TARVELON_FIELD(QQuickItem, availableGoalsBubbleRoot)
    TARVELON_FIELD(Label, availableGoalsBubbleText)
    TARVELON_FIELD(Animator, availableGoalsAnimator)
    TARVELON_TEXT(goalFulfilledSound, "goal_complited")

public:
    void Construct(IWorldGoalsService& goalsService) { _goalsService = &goalsService; }

    // The count is not updated at once: CountWhenSettled waits two seconds first. A second refresh
    // after one second starts the wait over, so the count comes three seconds after the first.
    void Refresh() override { _tasks.Restart(CountWhenSettled()); }

protected:
    void Awake() override;

private:
    Task<> CountWhenSettled();
    void UpdateFinishedGoalsCounter();
    void OnGoalFulfilled(int goalIndex);

    // Borrowed through Construct and null before it, so Construct must precede both Awake and the
    // first recount.
    IWorldGoalsService* _goalsService = nullptr;
};

}  // namespace tarvelon
