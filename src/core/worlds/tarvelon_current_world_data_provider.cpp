/*
 * Binds the player to one world's record and keeps that binding right through world switches and
 * restarts. Every binding passes through Bind, which takes the shared pair, works out the
 * character's progress and moves the subscriptions to the new record. On a switch, the old world
 * is saved when the change is requested, and the new one is bound when the change is announced.
 * The record's own events are passed on to this provider's listeners.
 */
#include "core/worlds/tarvelon_current_world_data_provider.h"

#include <utility>

#include "core/game/tarvelon_game_state_data_provider.h"
#include "core/shields/i_shields_service.h"
#include "core/state/tarvelon_states_loader.h"
#include "core/worlds/progress_reports.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace tarvelon {

TarvelonCurrentWorldDataProvider::TarvelonCurrentWorldDataProvider(ITimeProvider& time,
                                                                   TarvelonWorldDataProvider& worlds,
                                                                   TarvelonStatesLoader& statesLoader,
                                                                   TarvelonGameStateDataProvider& game,
                                                                   const TarvelonCutScenesRegistry& cutScenes,
                                                                   IShopService& shop, IShieldsService& shields)
    : _time(time),
      _worlds(worlds),
      _statesLoader(statesLoader),
      _game(game),
      _cutScenes(cutScenes),
      _shop(shop),
      _shields(shields) {
    // Has to come first: the handlers below read the bound record and would have none to read.
    InitCurrentWorldData(game.CurrentWorldId());
    // At the request, the old world is still bound, so this writes the record being left.
    _subscriptions += game.ActiveWorldChangeRequested.Subscribe([this](int) { SaveProgress(false); });
    _subscriptions += game.ActiveWorldChanged.Subscribe([this](int worldId) {
        // Binds before raising, so that listeners who ask for the current world get the new one.
        InitCurrentWorldData(worldId);
        WorldChapterChanged.Raise(CurrentChapterId());
    });
    _subscriptions +=
        shields.EquippedShieldChanged.Subscribe([this](const std::string&, int) { CurrentWorldState().SetDirty(); });
}

void TarvelonCurrentWorldDataProvider::Dispose() {
    // The handlers capture this object, so they must be gone before it is.
    _recordSubscriptions.Clear();
    _subscriptions.Clear();
}

void TarvelonCurrentWorldDataProvider::InitCurrentWorldData(int worldId) {
    // Replaces a world that cannot be entered with the main one, both in the game state and in the
    // saved index, so that neither goes on naming the refused world.
    if (!CanEnter(worldId)) {
        worldId = _game.MainWorldId();
        _game.SetCurrentWorldId(worldId);
        _statesLoader.SaveActiveWorldIndex(worldId);
    }
    Bind(worldId);
    // Attribution follows the main campaign even while an event world is played, so its pair is
    // fetched if it is not the bound one.
    if (const auto campaign = IsMainWorld() ? _world : _worlds.GetWorldData(_game.MainWorldId(), true)) {
        progress_reports::Campaign(*campaign);
    }
    // Counts as this frame's save, so a SaveProgress call in the frame of a switch writes nothing.
    _lastSaveFrame = engine::FrameCount();
}

bool TarvelonCurrentWorldDataProvider::CanEnter(int worldId) const {
    const TarvelonWorldModel* world = _worlds.Registry().GetWorldModel(worldId);
    if (!world) {
        log::Error("There is no world {} to go on in", worldId);
        return false;
    }
    const auto& eventData = world->EventData;
    if (!eventData) {
        return true;
    }
    // The running event must belong to this very world and have time left. With no event record,
    // or with exactly 0 seconds left, the world is refused.
    const auto event = _statesLoader.LoadActiveEventState();
    return event && event->EventWorldId == worldId &&
           event->EventDurationLeftSeconds(_time.TotalSeconds(), eventData->EventDurationSeconds) > 0;
}

void TarvelonCurrentWorldDataProvider::Bind(int worldId) {
    // The id must be one that the game has, as the pair is used at once without a null check.
    _world = _worlds.GetWorldData(worldId, true);
    _character = CharacterProgress::Of(*_world);

    TarvelonWorldState& state = CurrentWorldState();
    state.SetDirty();
    // Drops the handlers from the previous binding. Without this, binding the same record again
    // would pass each of its events on twice.
    _recordSubscriptions.Clear();
    // The flag is read when the event arrives, so the record must have updated it before raising.
    _recordSubscriptions += state.EnergyEnded.Subscribe([this] { ActiveStateChanged.Raise(InActiveState()); });
    _recordSubscriptions += state.AbsenceIncomeAdded.Subscribe([this] { AbsenceIncomeAcceptRequested.Raise(); });
    _recordSubscriptions += state.UpgradeAutoUpgraded.Subscribe([this](const std::string& upgradeId) {
        // The record already holds the new level: if it reads 5, the change is from 4 to 5.
        const int level = GetUpgradeLevel(upgradeId);
        OnLevelChanged(upgradeId, {level - 1, level});
    });
}

bool TarvelonCurrentWorldDataProvider::ReloadCurrentWorldData() {
    Bind(CurrentWorldId());
    return true;
}

bool TarvelonCurrentWorldDataProvider::SaveProgress(bool force) {
    // Force lifts the check for a waiting income, but not the limit of one save a frame.
    if (_lastSaveFrame == engine::FrameCount() || (!force && HasAbsenceIncome())) {
        return false;
    }
    _lastSaveFrame = engine::FrameCount();
    const bool isSaved = _statesLoader.SaveWorldState(CurrentWorldState(), CurrentWorldId());
    _statesLoader.SaveActiveWorldIndex(CurrentWorldId());
    // Tells how the record's save went; the result of saving the index is not part of it.
    return isSaved;
}

void TarvelonCurrentWorldDataProvider::SetActiveState(bool isActive) {
    TarvelonWorldState& state = CurrentWorldState();
    // The time moves only on a real change, while the event is raised on every call, even for the
    // same state.
    if (std::exchange(state.InActiveState, isActive) != isActive) {
        state.ChangeActiveStateTime = _time.TotalSeconds();
    }
    ActiveStateChanged.Raise(isActive);
}

float TarvelonCurrentWorldDataProvider::GetBonusDurationLeft(Bonus bonus) const {
    const auto* running = CurrentWorldState().GetActiveBonus(bonus);
    return running ? running->DurationLeftSeconds(_time.TotalSeconds()) : -1;
}

bool TarvelonCurrentWorldDataProvider::AcceptAbsenceIncome(float factor) {
    if (!HasAbsenceIncome()) {
        return false;
    }
    TarvelonWorldState& state = CurrentWorldState();
    // The factor scales the whole sum: 200 waiting with a factor of 2 pays 400, to the balance and
    // to the guardian's count alike.
    const double income = state.AbsenceIncome * factor;
    state.CurrentValue += income;
    state.AngelGuardianGatheredValue += income;
    // Clears the waiting income, so a second call pays nothing and unforced saves go through
    // again.
    state.AbsenceIncome = -1;
    state.AbsenceDuration = -1;
    // Moves the record's processed time to now, so that it does not stay at a moment before the
    // income was accepted.
    state.LastProcessTime = _time.TotalSeconds();
    return true;
}

}  // namespace tarvelon
