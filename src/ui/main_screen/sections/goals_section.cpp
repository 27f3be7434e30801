/*
 * Keeps the count on the goals button current and shows a toast when a goal is fulfilled.
 * Fulfilling and gathering both lead to the same recount, which asks the service for the total
 * instead of adding or subtracting, so a missed or repeated event cannot make the number drift.
 */
#include "ui/main_screen/sections/goals_section.h"

#include "core/goals/i_goal.h"
#include "ui/popups/goals/goals_popup.h"
#include "ui_framework/feedback.h"

namespace tarvelon {

void GoalsSection::Awake() {
    Bind(_goalsBtn, [this] {
        // Opening the list also puts away the toast, which would otherwise stay over it.
        Popups().Show<GoalsPopup>();
        _goalReachedNotification->setVisible(false);
    });
    _subscriptions += _goalsService->GoalFulfilled.Subscribe(this, &GoalsSection::OnGoalFulfilled);
    _subscriptions += _goalsService->GoalGathered.Subscribe(this, &GoalsSection::UpdateFinishedGoalsCounter);
}

// A world that has just been entered has no goals until its income is known.
Task<> GoalsSection::CountWhenSettled() {
    constexpr double SettlingTime = 2;
    co_await Delay(SettlingTime);
    UpdateFinishedGoalsCounter();
}

void GoalsSection::UpdateFinishedGoalsCounter() {
    const int count = _goalsService->FulfilledGoalsCount();
    ShowCount(_availableGoalsBubbleRoot, _availableGoalsBubbleText, count);
    _availableGoalsAnimator->SetBool("Active", count > 0);
}

void GoalsSection::OnGoalFulfilled(int goalIndex) {
    // The index may no longer lead to a fulfilled goal, so the toast and sound are skipped for a
    // null or unfulfilled one. The recount below runs either way.
    if (const IGoal* goal = _goalsService->GetActiveGoal(goalIndex); goal && goal->IsFulfilled()) {
        _goalReachedNotification->ShowGoalFinished(*goal, *_dataProvider);
        feedback::Play(_goalFulfilledSound);
    }
    UpdateFinishedGoalsCounter();
}

}  // namespace tarvelon

#include "moc_goals_section.cpp"
