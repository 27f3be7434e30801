/*
 * Keeps the rows in step with the goals service by slot number. ShowGoals refills them on
 * enabling, after a change in the count and after a gathered reward, while Update refreshes
 * progress and buttons in between.
 */
#include "ui/popups/goals/goals_popup.h"

#include "ui_framework/feedback.h"

namespace tarvelon {

void GoalsPopup::Awake() {
    for (int slot = 0; slot < _goalViews.size(); ++slot) {
        // The slot is captured by value, as the event itself does not name its row.
        _subscriptions += _goalViews[slot]->GatherRequested.Subscribe([this, slot] { OnGatherRequested(slot); });
    }
}

void GoalsPopup::Update() {
    // Goals arrive only once the world's income is known, which may be after this popup has opened.
    if (_goalsService->GoalsCount() != _shownCount) {
        ShowGoals();
    }
    // Five goals and three rows refresh slots 0 to 2; two goals and three rows, slots 0 and 1.
    for (int slot = 0; slot < std::min(_shownCount, static_cast<int>(_goalViews.size())); ++slot) {
        _goalViews[slot]->UpdateState(*_goalsService->GetActiveGoal(slot));
    }
}

void GoalsPopup::ShowGoals() {
    _shownCount = _goalsService->GoalsCount();
    for (int slot = 0; slot < _goalViews.size(); ++slot) {
        const IGoal* const goal = _goalsService->GetActiveGoal(slot);
        _goalViews[slot]->setVisible(goal != nullptr);
        if (goal) {
            _goalViews[slot]->InitGoal(*goal);
        }
    }
}

void GoalsPopup::OnGatherRequested(int slot) {
    if (!_goalsService->GatherGoalReward(slot)) {
        log::Error("Cannot gather goal at index {}", slot);
        return;
    }
    feedback::Play(_gatherSound, true);
    // The goal in this slot can change while the count stays the same, which Update would not
    // notice.
    ShowGoals();
}

}  // namespace tarvelon

#include "moc_goals_popup.cpp"
