/*
 * Restarts a world's record once its income processor is gone, and renews the running game's
 * services before asking for a new scene.
 */
#include "core/worlds/tarvelon_world_reseter.h"

#include "core/cutscenes/i_cutscenes_service.h"
#include "core/goals/current_world_goals_service.h"
#include "core/income/tarvelon_game_worlds_processor.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"

namespace tarvelon {

void TarvelonWorldReseter::ResetWorldState(int worldId) {
    _processor.RemoveProcessor(worldId);
    _worlds.RestartWorld(worldId);
}

void TarvelonWorldReseter::ReloadGame() {
    _currentWorld.ReloadCurrentWorldData();
    _processor.Reset();
    _cutscenes.Reset();
    _goals.Initialize();
    // Raised last, so that listeners run after all four services were renewed.
    GameSceneReloadRequested.Raise();
}

}  // namespace tarvelon
