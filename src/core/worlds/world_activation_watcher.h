#pragma once

#include "core/worlds/i_current_world_data_provider.h"
#include "engine/engine.h"

namespace tarvelon {

/// Saves the world when the game loses the focus or is paused, since it may never be told that it is being closed.
class WorldActivationWatcher {
public:
    explicit WorldActivationWatcher(ICurrentWorldDataProvider& world) : _world(world) {
        _subscriptions += engine::Loop().FocusChanged.Subscribe([this](bool hasFocus) { SaveIf(!hasFocus); });
        _subscriptions += engine::Loop().PauseChanged.Subscribe([this](bool isPaused) { SaveIf(isPaused); });
    }

private:
    void SaveIf(bool isLeaving) {
        if (isLeaving) {
            _world.SaveProgress(true);
        }
    }

    ICurrentWorldDataProvider& _world;
    Subscriptions _subscriptions;
};

}  // namespace tarvelon
