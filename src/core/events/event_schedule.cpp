/*
 * Keeps the history of past events in memory and uses it to tell when the next one is due and
 * which world it uses. `Load` has to run first, as it fills the history and opens or closes the
 * gate that `IsDue` checks. Each change to the history is saved at once through the loader.
 */
#include "core/events/event_schedule.h"

#include "core/game/i_game_state_data_provider.h"
#include "core/game/tarvelon_game_model.h"
#include "core/remote_settings/remote_settings.h"
#include "core/state/tarvelon_states_loader.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/random.h"

namespace tarvelon {
namespace {

/// However long the history, the next event is drawn from at least this many.
constexpr int FewestCandidates = 2;

}  // namespace

void EventSchedule::Load(const IGameStateDataProvider& gameState, TarvelonWorldDataProvider& worlds) {
    _isGateOpen =
        HasReachedStartChapter(gameState, worlds) && gameState.SessionNumber() >= _gameModel.MinSessionToStartEvent;
    _history = _loader.LoadOrCreateGameEventsState();
    if (remote_settings::Current().UseShieldsFeatureImprovement &&
        _history.FirstEventInfoState == FirstEventInfoState::Undefined) {
        // A player who has already started an event counts as having seen the introduction.
        SetHasShownFirstInfo(StartedCount() > 0);
    }
}

bool EventSchedule::IsDue(double now) const {
    // The gap must be exceeded, not just met: after a finish at 1000 with a gap of 600, an event
    // is due past 1600.
    return _isGateOpen && now > _history.FinishPreviousEventTime + _gameModel.MinTimeoutBetweenEventsSec;
}

std::optional<int> EventSchedule::ChooseNext() const {
    if (StartedCount() <= 0) {
        return _gameModel.StartEventId;
    }
    std::vector<int> candidates = _registry.EventWorldsIds();
    if (candidates.empty()) {
        log::Error("Cannot create an event. There is no event models in the registry!");
        return std::nullopt;
    }
    // With five worlds and four past ids, min(4, 5 - 2) = 3 are excluded and two remain. With a
    // single world the result is -1 and the loop does not run, which works because `std::ssize` is
    // signed.
    const auto avoided = std::min(std::ssize(_history.PreviousEventIds), std::ssize(candidates) - FewestCandidates);
    for (int recent = 0; recent < avoided; ++recent) {
        std::erase(candidates, _history.PreviousEventIds[recent]);
    }
    return random::Pick(candidates);
}

void EventSchedule::RecordStart(int eventId) {
    _history.StartedEventsCount = SaturatingAdd(std::max(StartedCount(), 0), 1);
    // Ids are unique and the newest comes first: starting 2 turns 3, 1, 2 into 2, 3, 1.
    std::erase(_history.PreviousEventIds, eventId);
    _history.PreviousEventIds.insert(_history.PreviousEventIds.begin(), eventId);
    Save();
}

void EventSchedule::FollowTheClockBack(const ClockWentBack& back) {
    // A finish time left ahead of the clock would hold back the next event until the clock had
    // passed it again.
    _history.FinishPreviousEventTime = back.Start(_history.FinishPreviousEventTime);
    Save();
}

void EventSchedule::RecordFinish(double now) {
    _history.FinishPreviousEventTime = now;
    Save();
}

void EventSchedule::SetHasShownFirstInfo(bool hasShown) {
    _history.FirstEventInfoState = hasShown ? FirstEventInfoState::Shown : FirstEventInfoState::NotShown;
    Save();
}

bool EventSchedule::HasReachedStartChapter(const IGameStateDataProvider& gameState,
                                           TarvelonWorldDataProvider& worlds) const {
    const auto remoteChapter = remote_settings::Current().StartEventsChapterIndex;
    // A negative remote value leaves the choice to the game model, while a remote 0 lifts the
    // chapter condition altogether.
    const auto chapter = remoteChapter >= 0 ? remoteChapter : _gameModel.StartWorldChapterToStartEvent;
    if (chapter <= 0 || gameState.MainWorldId() != TarvelonWorldDataProvider::StartMainWorldId) {
        return true;
    }
    const auto first = worlds.GetWorldData(TarvelonWorldDataProvider::StartMainWorldId, false);
    // A later run counts whatever its chapter, since the player has been through this world
    // before.
    return first && first->State && (first->State->CurrentChapter >= chapter || first->State->RunIndex > 0);
}

void EventSchedule::Save() {
    _loader.SaveGameEventsState(_history);
}

}  // namespace tarvelon
