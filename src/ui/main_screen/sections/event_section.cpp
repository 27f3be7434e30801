/*
 * Follows a timed event from outside: its start lights the button and queues an invitation popup,
 * a tap repeats that invitation or, once the player has entered before, leads in through
 * EnterEventAfterAd, and its finish hides the button and queues the result popup. Both popups are
 * preloaded, filled and then held back until the screen is clear. Construct must come before Awake
 * and Refresh, which use the event provider at once.
 */
#include "ui/main_screen/sections/event_section.h"

#include "core/events/tarvelon_event_model.h"
#include "core/remote_settings/remote_settings.h"
#include "core/state/tarvelon_event_state.h"
#include "engine/log.h"
#include "ui/popups/chapters/world_travel.h"
#include "ui/popups/events/event_rewards_popup.h"
#include "ui/popups/events/finish_event_popup.h"
#include "ui/popups/events/leaderboard_popup.h"
#include "ui/popups/events/start_new_event_popup.h"
#include "ui/popups/prayers/info_popup.h"
#include "ui_framework/feedback.h"

namespace tarvelon {

void EventSection::Construct(IEventDataProvider& events, IAdsService& adsService) {
    _events = &events;
    _adsService = &adsService;
}

void EventSection::Refresh() {
    ShowEventItems();
    // The button leads into an event, so it is hidden while the player is already in one, and also
    // for an event that is available but expired. Passing false keeps the bubble off, since a
    // refresh announces nothing new.
    if (_events->IsEventAvailable() && !_events->IsEventExpired() && !_dataProvider->IsEvent()) {
        ShowEventButton(false);
    } else {
        _eventButton->setVisible(false);
    }
}

void EventSection::Awake() {
    Bind(_eventButton, [this] { OnEventButtonClick(); });
    BindPopup<LeaderboardPopup>(_leaderboardButton);
    BindPopup<EventRewardsPopup>(_eventRewardsButton);
    // An event may have been started by the time this popup closes, so the shields button is
    // judged again here.
    OnClosed<StartNewEventPopup>([this] { UpdateShieldsButtonVisibility(); });
    _subscriptions += _events->NewEventStarted.Subscribe(this, &EventSection::OnNewEventStarted);
    _subscriptions += _events->EventFinished.Subscribe(this, &EventSection::OnEventFinished);
    _subscriptions += _gameState->ActiveWorldLoaded.Subscribe(this, &EventSection::ShowShieldsInfoPopupIfNeeded);
    UpdateShieldsButtonVisibility();
}

// The event world's own block and buttons tell of its event. Once that is over, until the finish takes the player
// home, they would only open an empty leaderboard.
void EventSection::ShowEventItems() {
    _eventItemsRoot->setVisible(_dataProvider->IsEvent() && _events->IsEventAvailable());
}

void EventSection::ShowEventButton(bool isNew) {
    // The model is null while no event runs. Returning here leaves the button, icon and timer as
    // they were.
    const TarvelonEventModel* event = _events->ActiveEventModel();
    if (!event) {
        log::Error("The event button was asked for while no event runs");
        return;
    }
    _eventButtonIcon->SetSource(event->IconReference);
    _eventButton->setVisible(true);
    _eventTimer->StartTimer(static_cast<float>(_events->EventDurationLeftSeconds()));
    _eventBubbleRoot->setVisible(isNew);
}

void EventSection::OnEventButtonClick() {
    // An empty time means that no wait applies. After a tap accepted at 10 s, taps up to and
    // including 15 s are dropped and one at 15.1 s counts. A dropped tap returns before the time
    // is stored, so it does not lengthen the wait.
    const bool isTooSoon =
        _lastEventBtnClickTime && engine::Time() - *_lastEventBtnClickTime <= EventButtonClickTimeout;
    if (!_events->IsEventAvailable() || isTooSoon) {
        return;
    }
    _lastEventBtnClickTime = engine::Time();
    if (!_events->WasUserEnteredAvailableEvent()) {
        _announcement.Restart(ShowNewEventPopupWhenReady());
    } else {
        EnterEventAfterAd(*_adsService, *_gameState, *_events);
    }
}

void EventSection::OnNewEventStarted() {
    ShowEventButton(true);
    feedback::Play("event_start", true);
    _announcement.Restart(ShowNewEventPopupWhenReady());
}

Task<> EventSection::ShowNewEventPopupWhenReady() {
    const auto event = _events->ActiveEventState();
    if (!event) {
        log::Error("The new event's popup was asked for while no event runs");
        co_return;
    }
    StartNewEventPopup* popup = co_await Popups().Preload<StartNewEventPopup>();
    popup->Init(event->EventWorldId);
    co_await WaitForClearScreen();
    // Loading and waiting can outlast the event, so availability is asked again just before
    // showing. Clearing the click time lets the button answer at once afterwards instead of
    // sitting out the rest of its timeout.
    if (_events->IsEventAvailable()) {
        Popups().Show<StartNewEventPopup>();
        _lastEventBtnClickTime.reset();
    }
}

void EventSection::OnEventFinished(int eventWorldId, int playerPlace, const RewardSet& rewards) {
    // An invitation still waiting for a clear screen is dropped first. The result popup runs in
    // _tasks instead, so cancelling or restarting _announcement does not touch it.
    _announcement.CancelAll();
    _eventButton->setVisible(false);
    ShowEventItems();
    // A negative place means no result popup; place 0 still gets one.
    if (playerPlace >= 0) {
        _tasks.Start(ShowFinishEventPopupWhenReady(eventWorldId, playerPlace, rewards));
    }
}

// The rewards are taken by value because the coroutine uses them after it has suspended, when the
// reference passed to OnEventFinished may no longer be valid.
Task<> EventSection::ShowFinishEventPopupWhenReady(int eventWorldId, int playerPlace, RewardSet rewards) {
    FinishEventPopup* popup = co_await Popups().Preload<FinishEventPopup>();
    popup->Init(eventWorldId, playerPlace, rewards);
    co_await WaitForClearScreen();
    feedback::Play("event_end", true);
    Popups().Show<FinishEventPopup>();
}

void EventSection::UpdateShieldsButtonVisibility() {
    // With the setting off, the button's visibility is left alone rather than set to hidden.
    if (remote_settings::Current().UseShieldsFeatureImprovement) {
        _shieldsButton->setVisible(_events->WasEventEverStarted());
    }
}

void EventSection::ShowShieldsInfoPopupIfNeeded() {
    if (_dataProvider->IsEvent() && remote_settings::Current().UseShieldsFeatureImprovement &&
        !_events->HasShownFirstEventInfo()) {
        // The flag is set before the popup opens, so a later world load finds it set and does not
        // explain the shields again.
        _events->SetHasShownFirstEventInfo(true);
        Popups().Show<InfoPopup>()->Init(InfoPopup::Info::Shields);
    }
}

}  // namespace tarvelon

#include "moc_event_section.cpp"
