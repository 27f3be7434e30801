#pragma once

#include <optional>

#include "core/clock/i_time_provider.h"
#include "core/state/tarvelon_event_state.h"

namespace tarvelon {

class IGameStateDataProvider;
class TarvelonStatesLoader;
class TarvelonWorldDataProvider;
class TarvelonWorldModelsRegistry;
struct TarvelonGameModel;

/// Decides when the next event comes and which one it is, and keeps the saved history that this needs.
class EventSchedule {
public:
    EventSchedule(const TarvelonGameModel& gameModel, const TarvelonWorldModelsRegistry& registry,
                  TarvelonStatesLoader& loader)
        : _gameModel(gameModel), _registry(registry), _loader(loader) {}

    /// Also settles whether the player has come far enough for events. That holds for the whole run, so the first
    /// event greets a returning player and never interrupts a new one.
    void Load(const IGameStateDataProvider& gameState, TarvelonWorldDataProvider& worlds);

    bool IsDue(double now) const;
    /// The first event is always the same; later ones avoid the most recent. Nothing, and an error, without any.
    std::optional<int> ChooseNext() const;
    void RecordStart(int eventId);
    void RecordFinish(double now);
    void FollowTheClockBack(const ClockWentBack& back);

    int StartedCount() const { return _history.StartedEventsCount; }
    bool HasShownFirstInfo() const { return _history.FirstEventInfoState == FirstEventInfoState::Shown; }
    void SetHasShownFirstInfo(bool hasShown);

private:
    bool HasReachedStartChapter(const IGameStateDataProvider& gameState, TarvelonWorldDataProvider& worlds) const;
    void Save();

    const TarvelonGameModel& _gameModel;
    const TarvelonWorldModelsRegistry& _registry;
    TarvelonStatesLoader& _loader;
    GameEventsState _history;
    bool _isGateOpen = false;
};

}  // namespace tarvelon
