/*
 * Shows an event's score, timer and stages, and marks when a reward waits to be taken. UpdateState
 * redraws it all from the active event, when the block is enabled and when the rewards popup
 * closes. New score passes through CollectScore first, which delays the redraw until the
 * collecting animation has played its part.
 */
#include "ui/main_screen/widgets/event_score_goals_block.h"

#include "core/events/tarvelon_event_model.h"
#include "ui/popups/events/event_rewards_popup.h"

namespace tarvelon {

// With targets 100 and 300 and a score of 150, the first stage is passed and the second is 50 of
// 200 on its way, so the result is 1.25. With all stages passed it is their number.
float StagesPassed(const TarvelonEventState& state) {
    float passed = 0;
    int previous = 0;
    for (const auto& stage : state.ScoreRewards) {
        // A gathered stage counts as passed whatever the score is.
        if (!stage.WasGathered && state.CurrentScore < stage.TargetScore) {
            return passed +
                   static_cast<float>(state.CurrentScore - previous) / static_cast<float>(stage.TargetScore - previous);
        }
        previous = stage.TargetScore;
        ++passed;
    }
    return passed;
}

void MainScreenEventGoalScore::Init(int targetScore, bool isGathered) {
    _value->SetText(std::to_string(targetScore));
    SetGathered(isGathered);
}

void MainScreenEventGoalScore::SetGathered(bool isGathered) {
    _checkmark->setVisible(isGathered);
    _value->setVisible(!isGathered);
}

void EventScoreGoalsBlock::Construct(UIService& uiService, IEventDataProvider& events) {
    _uiService = &uiService;
    _events = &events;
}

void EventScoreGoalsBlock::UpdateState() {
    // Without an active event the block keeps what it last showed.
    if (const auto state = _events->ActiveEventState()) {
        _eventProgressFill->SetFillAmount(CalcProgressFill());
        _currentScore->SetText(std::to_string(state->CurrentScore));
        _eventTimer->UpdateTimer(static_cast<float>(_events->EventDurationLeftSeconds()));
        _eventItemIcon->SetSource(_events->ActiveEventModel()->ScoreItemReference);
        UpdateStages(*state);
    }
}

float EventScoreGoalsBlock::CalcProgressFill() const {
    const auto state = _events->ActiveEventState();
    // Each target on the bar has an equal share, however far apart the scores are. With four
    // targets, 1.25 stages passed fill 0.3125 of it.
    return state ? StagesPassed(*state) / static_cast<float>(_eventScoreTargets.size()) : 0;
}

void EventScoreGoalsBlock::OnEnable() {
    UpdateState();
    // More score during the wait starts it over, so the display catches up after the last gain, by
    // default 0.85 seconds later.
    _whileActive += _events->EventScoreUpdated.Subscribe([this](int) { _routines.Restart(CollectScore()); });
    _whileActive += _uiService->Popups().WindowClosed.Subscribe([this](BaseWindow* window) {
        if (qobject_cast<EventRewardsPopup*>(window)) {
            UpdateState();
        }
    });
}

Task<> EventScoreGoalsBlock::CollectScore() {
    co_await Delay(_collectAnimationTimeout);
    _collectAnimator->SetTrigger("Animate");
    co_await Delay(_addScoreTimeout);
    UpdateState();
}

void EventScoreGoalsBlock::UpdateStages(const TarvelonEventState& state) {
    const auto& stages = state.ScoreRewards;
    for (qsizetype i = 0; i < _eventScoreTargets.size(); ++i) {
        // Targets beyond the event's stages are hidden, since an event may have fewer stages than
        // the bar has places.
        _eventScoreTargets[i]->setVisible(i < std::ssize(stages));
        if (i < std::ssize(stages)) {
            _eventScoreTargets[i]->Init(stages[i].TargetScore, stages[i].WasGathered);
        }
    }
    // Looks for a stage that is reached but not yet gathered.
    _rewardsCounter->setVisible(std::ranges::any_of(
        stages, [&](const auto& stage) { return !stage.WasGathered && state.CurrentScore >= stage.TargetScore; }));
}

}  // namespace tarvelon

#include "moc_event_score_goals_block.cpp"
