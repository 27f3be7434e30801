/*
 * Waits for the configured intro to finish in the configured world, then empties that world's
 * value and restarts its clock. Start subscribes only if the intro is still ahead, so later
 * sessions leave the state alone.
 */
#include "scene/cutscenes/first_time_game_initializer.h"

#include "core/clock/i_time_provider.h"
#include "core/cutscenes/i_cutscenes_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "services/mmp.h"

namespace tarvelon {

void FirstTimeGameInitializer::Construct(ITimeProvider& time, ICurrentWorldDataProvider& world,
                                         ICutscenesService& cutscenes) {
    _time = &time;
    _world = &world;
    _cutscenes = &cutscenes;
}

void FirstTimeGameInitializer::Start() {
    if (_world->CurrentWorldId() == _worldId && !_cutscenes->IsCutsceneFinished(_introCutsceneId)) {
        mmp::world(_worldId, WorldType::Campaign, mmp::TutorialAction::start);
        _subscriptions += _cutscenes->CutsceneFinished.Subscribe(this, &FirstTimeGameInitializer::OnCutsceneFinished);
    }
}

void FirstTimeGameInitializer::OnCutsceneFinished(const std::string& cutsceneId) {
    if (cutsceneId != _introCutsceneId) {
        return;
    }
    // The reset is done once; later cut-scenes no longer reach this method.
    _subscriptions.Clear();
    TarvelonWorldState& state = _world->CurrentWorldState();
    state.CurrentValue = 0;
    // The time moves along with the value, so the time spent in the intro isn't counted as
    // earnings afterwards.
    state.LastProcessTime = _time->TotalSeconds();
    state.SetDirty();
}

}  // namespace tarvelon

#include "moc_first_time_game_initializer.cpp"
