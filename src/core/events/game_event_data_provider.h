#pragma once

#include "core/events/event_schedule.h"
#include "core/events/i_event_data_provider.h"
#include "core/leaderboard/i_leaderboard_generator.h"
#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class ICutscenesService;
class IRemoteSettingsProvider;
class IShieldsService;
class ITimeProvider;
class IWorldBonusesService;
class LeaderboardsModelsRegistry;
class TarvelonGameWorldsProcessor;

/// Starts, resumes and finishes the timed events. It waits for a quiet moment to do either, so an event whose time ran
/// out while the game was closed ends a little after the next start.
class GameEventDataProvider final : public IEventDataProvider, public IInitializable, public ITickable {
public:
    GameEventDataProvider(const TarvelonWorldModelsRegistry& registry, const TarvelonGameModel& gameModel,
                          TarvelonGameWorldsProcessor& processor, IGameStateDataProvider& gameState,
                          ICurrentWorldDataProvider& world, IWorldBonusesService& bonuses,
                          TarvelonWorldDataProvider& worlds, TarvelonStatesLoader& loader, ITimeProvider& time,
                          IShieldsService& shields, const LeaderboardsModelsRegistry& leaderboards,
                          ICutscenesService& cutscenes, IRemoteSettingsProvider& remoteSettings);

    void Initialize() override { _tasks.Start(LoadWhenSettingsAreReady()); }
    void Tick() override;

    /// Starts that event at once, from scratch, in place of a running one. False, and an error, when it is no event.
    bool StartEvent(int eventId);

    int StartedEventsCount() const override { return _schedule.StartedCount(); }
    bool IsFirstEventEver() const override { return StartedEventsCount() == 1; }
    bool WasEventEverStarted() const override { return StartedEventsCount() > 0; }
    bool HasShownFirstEventInfo() const override { return _schedule.HasShownFirstInfo(); }
    void SetHasShownFirstEventInfo(bool hasShown) override { _schedule.SetHasShownFirstInfo(hasShown); }

    bool IsEventAvailable() const override { return _state != nullptr; }
    bool WasUserEnteredAvailableEvent() const override;
    bool IsEventExpired() const override { return IsEventAvailable() && EventDurationLeftSeconds() <= 0; }
    double EventDurationLeftSeconds() const override;
    std::shared_ptr<TarvelonEventState> ActiveEventState() const override { return _state; }
    const TarvelonEventModel* ActiveEventModel() const override { return _model; }
    const ILeaderboard* ActiveEventLeaderboard() override;

    void AddEventScore(int deltaScore) override;
    void SaveActiveEventState() override;

private:
    Task<> LoadWhenSettingsAreReady();
    void ResumeSavedEvent();
    const TarvelonEventModel* FindModel(int eventId) const;

    bool IsQuietMoment() const;
    bool CanStartNewEvent() const;
    void StartNewEvent();
    void FinishEvent();
    bool HasPlayerEntered() const;
    /// Reports the result to attribution, and gives the player's place.
    int ReportResult();
    void WipeWorld(int worldId);
    void FollowTheClockBack(const ClockWentBack& back);

    const TarvelonWorldModelsRegistry& _registry;
    TarvelonGameWorldsProcessor& _processor;
    IGameStateDataProvider& _gameState;
    ICurrentWorldDataProvider& _world;
    IWorldBonusesService& _bonuses;
    TarvelonWorldDataProvider& _worlds;
    TarvelonStatesLoader& _loader;
    ITimeProvider& _time;
    IShieldsService& _shields;
    const LeaderboardsModelsRegistry& _leaderboards;
    ICutscenesService& _cutscenes;
    IRemoteSettingsProvider& _remoteSettings;

    EventSchedule _schedule;
    /// While there is a record, there are a model and a generator too.
    std::shared_ptr<TarvelonEventState> _state;
    const TarvelonEventModel* _model = nullptr;
    std::unique_ptr<ILeaderboardGenerator> _generator;
    bool _isInitialized = false;
    TaskScope _tasks;
    std::optional<ClockWentBack> _clockWentBackBeforeLoading;
    Subscription _clockWentBack;
};

}  // namespace tarvelon
