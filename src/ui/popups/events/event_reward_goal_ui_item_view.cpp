/*
 * Draws one score stage of an event and pays its reward when tapped. Init stores the index and the
 * factor and fills in the goal and rewards, while UpdateViewState sets whatever depends on the
 * score or on the payment. GatherReward asks the provider for the active event and repeats the
 * test that enabled the button, then marks, pays, saves and redraws.
 */
#include "ui/popups/events/event_reward_goal_ui_item_view.h"

#include <fmt/format.h>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/events/i_event_data_provider.h"
#include "core/leaderboard/i_leaderboard.h"
#include "core/state/tarvelon_event_state.h"
#include "services/mmp.h"

namespace tarvelon {
namespace {

// The range is tested first, because the index may have been set for an earlier event with more
// stages than the active one.
bool IsAvailable(const TarvelonEventState& event, int stage) {
    return stage < std::ssize(event.ScoreRewards) && !event.ScoreRewards[stage].WasGathered &&
           event.CurrentScore >= event.ScoreRewards[stage].TargetScore;
}

/// The share of the way from the stage before.
double ProgressTo(const TarvelonEventState& event, int stage) {
    // The first stage starts from 0. Between goals of 100 and 300, a score of 150 gives 50 / 200,
    // a quarter of the bar.
    const double from = stage > 0 ? event.ScoreRewards[stage - 1].TargetScore : 0;
    const double to = event.ScoreRewards[stage].TargetScore;
    return event.CurrentScore >= to ? 1 : (event.CurrentScore - from) / (to - from);
}

}  // namespace

void EventRewardGoalUIItemView::Construct(IWorldBonusesService& bonusesService, IEventDataProvider& eventDataProvider) {
    _bonusesService = &bonusesService;
    _eventDataProvider = &eventDataProvider;
}

void EventRewardGoalUIItemView::Init(const TarvelonEventState& event, float rewardsFactor, int rewardIndex) {
    _rewardFactor = rewardsFactor;
    _rewardIndex = rewardIndex;
    const ScoreRewardState& stage = event.ScoreRewards[rewardIndex];
    _scoreGoal->SetText(std::to_string(stage.TargetScore));
    // Shows the rewards already scaled. GatherReward scales by the same stored factor, so the sum
    // paid matches the sum shown even if the bonus has changed since.
    RewardItemView::ShowAll(_rewards, stage.Rewards.Scale(rewardsFactor).Rewards);
    UpdateViewState(event);
}

void EventRewardGoalUIItemView::Awake() {
    _collectButton->OnClick(this, &EventRewardGoalUIItemView::GatherReward);
}

void EventRewardGoalUIItemView::UpdateViewState(const TarvelonEventState& event) {
    const ScoreRewardState& stage = event.ScoreRewards[_rewardIndex];
    const bool isAvailable = IsAvailable(event, _rewardIndex);
    _collectButton->SetInteractable(isAvailable);
    _tapToCollect->setVisible(isAvailable);
    _completed->setVisible(stage.WasGathered);
    _progressFill->SetFillAmount(ProgressTo(event, _rewardIndex));
    _scoreGoal->setVisible(event.CurrentScore < stage.TargetScore);
}

void EventRewardGoalUIItemView::GatherReward() {
    const auto event = _eventDataProvider->ActiveEventState();
    if (!event || !IsAvailable(*event, _rewardIndex)) {
        return;
    }
    ScoreRewardState& stage = event->ScoreRewards[_rewardIndex];
    // Marked before paying, so that another tap during the payment fails IsAvailable. The save
    // comes after both, to store the mark along with the reward.
    stage.WasGathered = true;
    _bonusesService->ApplyRewards(stage.Rewards.Scale(_rewardFactor), true, "event",
                                  fmt::format("score_{}", _rewardIndex + 1), "stage");
    _eventDataProvider->SaveActiveEventState();
    UpdateViewState(*event);

    const ILeaderboard* const leaderboard = _eventDataProvider->ActiveEventLeaderboard();
    // An event without a leaderboard reports a rank of -1.
    mmp::on_event_reward_unlocked(event->EventWorldId, _rewardIndex, leaderboard ? leaderboard->PlayerRank() : -1,
                                  event->CurrentScore);
}

}  // namespace tarvelon

#include "moc_event_reward_goal_ui_item_view.cpp"
