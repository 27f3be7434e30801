/*
 * Runs one timed event at a time, from its start through scoring to the prize. After the remote
 * settings arrive, a saved event is resumed and the schedule loaded; only then does `Tick` begin
 * to finish expired events and start new ones. `_state`, `_model` and `_generator` are set
 * together by `StartEvent` or `ResumeSavedEvent`, so code that finds `_state` set uses the other
 * two without checking them. `FinishEvent` drops the state and the generator together.
 */
#include "core/events/game_event_data_provider.h"

#include <utility>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/clock/i_time_provider.h"
#include "core/cutscenes/i_cutscenes_service.h"
#include "core/income/tarvelon_game_worlds_processor.h"
#include "core/leaderboard/leaderboard_generator.h"
#include "core/leaderboard/leaderboards_models_registry.h"
#include "core/remote_settings/i_remote_settings_provider.h"
#include "core/state/tarvelon_states_loader.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/waits.h"
#include "services/mmp.h"

namespace tarvelon {
namespace {

constexpr double QuietSecondsAfterLaunch = 12;
constexpr int NoPlace = -1;

// Places count from 1 and the list from 0, so first place reads item 0. A place without an entry
// gives an empty set, which spares the caller a null check.
RewardSet PrizeOf(const TarvelonEventState& event, int place) {
    const RewardSet* const prize = ItemAt(event.FirstPlacesRewards, place - 1);
    return prize ? *prize : RewardSet();
}

}  // namespace

GameEventDataProvider::GameEventDataProvider(const TarvelonWorldModelsRegistry& registry,
                                             const TarvelonGameModel& gameModel, TarvelonGameWorldsProcessor& processor,
                                             IGameStateDataProvider& gameState, ICurrentWorldDataProvider& world,
                                             IWorldBonusesService& bonuses, TarvelonWorldDataProvider& worlds,
                                             TarvelonStatesLoader& loader, ITimeProvider& time,
                                             IShieldsService& shields, const LeaderboardsModelsRegistry& leaderboards,
                                             ICutscenesService& cutscenes, IRemoteSettingsProvider& remoteSettings)
    : _registry(registry),
      _processor(processor),
      _gameState(gameState),
      _world(world),
      _bonuses(bonuses),
      _worlds(worlds),
      _loader(loader),
      _time(time),
      _shields(shields),
      _leaderboards(leaderboards),
      _cutscenes(cutscenes),
      _remoteSettings(remoteSettings),
      _schedule(gameModel, registry, loader),
      _clockWentBack(time.WentBack.Subscribe(this, &GameEventDataProvider::FollowTheClockBack)) {}

void GameEventDataProvider::FollowTheClockBack(const ClockWentBack& back) {
    if (!_isInitialized) {
        // What is stored is brought back once it is read.
        _clockWentBackBeforeLoading = back;
        return;
    }
    // The schedule, the event's start and the leaderboard all hold times from the old clock, so
    // they are moved by the same step and then saved.
    _schedule.FollowTheClockBack(back);
    if (_state) {
        _state->StartEventTime = back.Start(_state->StartEventTime);
        if (_state->LeaderboardState) {
            _state->LeaderboardState->FollowTheClockBack(back);
        }
        SaveActiveEventState();
    }
}

void GameEventDataProvider::Tick() {
    if (!_isInitialized || !IsQuietMoment()) {
        return;
    }
    // Finishing comes first, and a tick does only one of the two. The finish time it records also
    // starts the gap before the next event.
    if (IsEventExpired()) {
        FinishEvent();
    } else if (CanStartNewEvent()) {
        StartNewEvent();
    }
}

bool GameEventDataProvider::StartEvent(int eventId) {
    const TarvelonEventModel* const model = FindModel(eventId);
    const LeaderboardTemplate* const rivals = _leaderboards.GetLeaderboardModel(eventId);
    // Both lookups come before the wipe, so an unknown id leaves the world's data and the present
    // event as they were.
    if (!model || !rivals) {
        log::Error("Cannot start event {}! It has no world or no leaderboard!", eventId);
        return false;
    }
    // The same event world can be chosen again, so progress from its last time is cleared.
    WipeWorld(eventId);
    _model = model;
    // The state has to exist before the generator, which takes its start time from it.
    _state = _loader.CreateActiveEventState(eventId);
    _generator =
        std::make_unique<LeaderboardGenerator>(_state->StartEventTime, model->EventDurationSeconds, model->MaxScore,
                                               *rivals, model->CompetitorsCount, _leaderboards.ActorsCount());
    // Prizes are settled now and stored with the event; `FinishEvent` pays out from this list and
    // does not generate it again.
    _state->FirstPlacesRewards = model->GenerateFirstPlacesRewards(_shields);
    _state->ScoreRewards = model->GenerateScoreRewards();
    _state->LeaderboardState = _generator->CurrentState();
    _schedule.RecordStart(eventId);
    SaveActiveEventState();
    return true;
}

bool GameEventDataProvider::WasUserEnteredAvailableEvent() const {
    return _state && _loader.HasWorldSave(_state->EventWorldId);
}

double GameEventDataProvider::EventDurationLeftSeconds() const {
    return _state ? _state->EventDurationLeftSeconds(_time.TotalSeconds(), _model->EventDurationSeconds) : -1;
}

// Rivals are brought up to the present moment on each call, so the ranks are current when read. Do
// not keep the pointer past `FinishEvent`, which destroys the generator.
const ILeaderboard* GameEventDataProvider::ActiveEventLeaderboard() {
    if (!_state) {
        return nullptr;
    }
    _generator->Process(_state->CurrentScore, _time.TotalSeconds());
    return &_generator->GetLeaderboard();
}

void GameEventDataProvider::AddEventScore(int deltaScore) {
    if (_state) {
        // The sum stops at the limit of its type and does not wrap. It is saved before listeners
        // hear of it.
        _state->CurrentScore = SaturatingAdd(_state->CurrentScore, deltaScore);
        SaveActiveEventState();
        EventScoreUpdated.Raise(_state->CurrentScore);
    }
}

void GameEventDataProvider::SaveActiveEventState() {
    if (_state) {
        _loader.SaveActiveEventState(*_state);
    }
}

Task<> GameEventDataProvider::LoadWhenSettingsAreReady() {
    // The schedule reads the remote start chapter while it loads, so nothing is loaded until the
    // settings are in.
    co_await WaitUntil([this] { return _remoteSettings.IsInit(); });
    if (_loader.HasActiveEventSave()) {
        ResumeSavedEvent();
    }
    _schedule.Load(_gameState, _worlds);
    // This must be set before the postponed clock change is applied, or `FollowTheClockBack` would
    // only put it aside again.
    _isInitialized = true;
    if (const auto back = std::exchange(_clockWentBackBeforeLoading, std::nullopt)) {
        FollowTheClockBack(*back);
    }
}

void GameEventDataProvider::ResumeSavedEvent() {
    const auto saved = _loader.LoadActiveEventState();
    const TarvelonEventModel* const model = saved ? FindModel(saved->EventWorldId) : nullptr;
    // Resuming needs a readable save, a world that still has event data and a leaderboard that can
    // be restored. If one is lacking, the save is deleted and the schedule is free to start
    // another event.
    _generator = model ? LeaderboardGenerator::Resume(saved->LeaderboardState, _leaderboards) : nullptr;
    if (_generator) {
        _state = saved;
        _model = model;
        // Catches the rivals up with the time that passed while the game was closed.
        _generator->Process(_state->CurrentScore, _time.TotalSeconds());
        return;
    }
    // The loader has already logged a text that it could not read.
    if (saved) {
        log::Error("Cannot resume the saved event of world {}!", saved->EventWorldId);
    }
    _loader.DeleteActiveEventState();
}

const TarvelonEventModel* GameEventDataProvider::FindModel(int eventId) const {
    const auto* const world = _registry.GetWorldModel(eventId);
    return world && world->EventData ? &*world->EventData : nullptr;
}

bool GameEventDataProvider::IsQuietMoment() const {
    // Events neither start nor end while the player cannot interact or still has absence income
    // waiting.
    return engine::Time() >= QuietSecondsAfterLaunch && _world.CanInteract() && !_world.HasAbsenceIncome();
}

bool GameEventDataProvider::CanStartNewEvent() const {
    // A player who is still in the last event's world could have it wiped under their feet.
    return !IsEventAvailable() && !_world.IsEvent() && !_cutscenes.IsCutSceneRunningOrLoading() &&
           _schedule.IsDue(_time.TotalSeconds());
}

void GameEventDataProvider::StartNewEvent() {
    const auto eventId = _schedule.ChooseNext();
    // Listeners are told only after a successful start, when `_state` is set and saved.
    if (eventId && StartEvent(*eventId)) {
        mmp::world(*eventId, WorldType::Event, mmp::TutorialAction::start);
        NewEventStarted.Raise(*eventId, *_state);
    }
}

void GameEventDataProvider::FinishEvent() {
    _schedule.RecordFinish(_time.TotalSeconds());
    const int worldId = _state->EventWorldId;
    // World, place and prize are all taken while the state and generator still exist. A player who
    // never entered gets `NoPlace`, which leads to an empty prize.
    const int place = HasPlayerEntered() ? ReportResult() : NoPlace;
    const RewardSet prize = PrizeOf(*_state, place);

    WipeWorld(worldId);
    _loader.DeleteActiveEventState();
    // The event is gone before rewards are applied and `EventFinished` is raised, so listeners
    // that ask for an active event find none.
    _state.reset();
    _generator.reset();

    _bonuses.ApplyRewards(prize, false, "event", fmt::format("leaderboard_{}", place), "leaderboard");
    EventFinished.Raise(worldId, place, prize);
}

bool GameEventDataProvider::HasPlayerEntered() const {
    // Being in an event world is proof enough. Otherwise a stored state for the event's world
    // shows that the player has been there.
    if (_world.IsEvent()) {
        return true;
    }
    const auto event = _state ? _worlds.GetWorldData(_state->EventWorldId, false) : nullptr;
    return event && event->State;
}

int GameEventDataProvider::ReportResult() {
    // The caller has made sure that `_state` is set, so the leaderboard is not null. Asking for it
    // also updates the ranks to the moment of finishing.
    const int place = ActiveEventLeaderboard()->PlayerRank();
    mmp::world(_state->EventWorldId, WorldType::Event, mmp::TutorialAction::complete);
    mmp::on_event_finished(_state->EventWorldId, place, _state->CurrentScore);
    return place;
}

void GameEventDataProvider::WipeWorld(int worldId) {
    // The processor goes first, so that no income is worked out for a world whose data is being
    // reset.
    _processor.RemoveProcessor(worldId);
    _worlds.ResetWorldData(worldId);
}

}  // namespace tarvelon
