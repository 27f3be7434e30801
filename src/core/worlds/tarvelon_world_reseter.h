#pragma once

#include "engine/event.h"

namespace tarvelon {

class CurrentWorldGoalsService;
class ICurrentWorldDataProvider;
class ICutscenesService;
class TarvelonGameWorldsProcessor;
class TarvelonWorldDataProvider;

/// Starts a world over. Only its collectables and the count of its runs survive.
class TarvelonWorldReseter {
public:
    /// The services are ready for the game scene to be built anew.
    Event<> GameSceneReloadRequested;

    TarvelonWorldReseter(ICurrentWorldDataProvider& currentWorld, TarvelonWorldDataProvider& worlds,
                         CurrentWorldGoalsService& goals, ICutscenesService& cutscenes,
                         TarvelonGameWorldsProcessor& processor)
        : _currentWorld(currentWorld), _worlds(worlds), _goals(goals), _cutscenes(cutscenes), _processor(processor) {}

    /// Writes the world's fresh record. For the world being played, `ReloadGame` must follow.
    void ResetWorldState(int worldId);

    void ReloadGame();
    void ReloadCurrentWorldStateAndReloadGame() { ReloadGame(); }

private:
    ICurrentWorldDataProvider& _currentWorld;
    TarvelonWorldDataProvider& _worlds;
    CurrentWorldGoalsService& _goals;
    ICutscenesService& _cutscenes;
    TarvelonGameWorldsProcessor& _processor;
};

}  // namespace tarvelon
