/*
 * Lists the stages of the active event, one row each, under the current score. Fill does all the
 * drawing: it runs at each opening and again whenever the score changes, and takes the event from
 * the provider every time. The end of the event closes the popup through the UI service.
 */
#include "ui/popups/events/event_rewards_popup.h"

#include "core/events/i_event_data_provider.h"
#include "core/events/tarvelon_event_model.h"
#include "core/shields/i_shields_service.h"
#include "core/state/tarvelon_event_state.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void EventRewardsPopup::Construct(IEventDataProvider& eventDataProvider, IShieldsService& shieldsService) {
    _eventDataProvider = &eventDataProvider;
    _shieldsService = &shieldsService;
}

void EventRewardsPopup::Awake() {
    _subscriptions += _eventDataProvider->EventScoreUpdated.Subscribe(this, &EventRewardsPopup::Fill);
    _subscriptions += _eventDataProvider->EventFinished.Subscribe(
        [this](int, int, const RewardSet&) { _uiService->Popups().Close<EventRewardsPopup>(); });
}

void EventRewardsPopup::Fill() {
    const auto event = _eventDataProvider->ActiveEventState();
    _currentScore->SetText(std::to_string(event ? event->CurrentScore : 0));
    // Without an event the list shrinks to nothing, which removes the rows of the last one. The
    // return below then keeps the model and the stages from being read.
    _rewardGoalsItems.Resize(event ? event->ScoreRewards.size() : 0, _stageTemplate, _stagesRoot);
    if (!event) {
        return;
    }
    _eventScoreIcon->SetSource(_eventDataProvider->ActiveEventModel()->ScoreItemReference);
    // Read once per fill, so all rows share one factor, and a change of shield shows only at the
    // next fill.
    const float factor = _shieldsService->CurrentBonusValue(ShieldsModel::ShieldEffect::EventRewardsFactor);
    for (int stage = 0; stage < std::ssize(_rewardGoalsItems); ++stage) {
        _rewardGoalsItems[stage]->Init(*event, factor, stage);
    }
}

}  // namespace tarvelon

#include "moc_event_rewards_popup.cpp"
