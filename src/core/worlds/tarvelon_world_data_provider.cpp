/*
 * Hands out one shared record per world and derives from it whether the world is open.
 * `GetWorldData` fills the cache `_worldDatas`, and the lock checks, unlocking and restarting all
 * go through it. A record may exist without a state, which means that the world was never opened.
 * Its lock state then depends on the main world that it requires.
 */
#include "core/worlds/tarvelon_world_data_provider.h"

#include "core/state/tarvelon_states_loader.h"
#include "core/worlds/world_state_repair.h"
#include "engine/numbers.h"

namespace tarvelon {

using enum WorldLockState;

std::shared_ptr<TarvelonWorldData> TarvelonWorldDataProvider::GetWorldData(int worldId, bool createStateIfNone) {
    const auto* model = _registry.GetWorldModel(worldId);
    if (!model) {
        return nullptr;
    }
    // The reference points into the map, so filling `data` below also fills the cache.
    auto& data = _worldDatas[worldId];
    if (!data) {
        data = std::make_shared<TarvelonWorldData>(*model, _statesLoader.LoadOrCreateWorldState(worldId, false));
        // Only a state that was loaded needs fitting to the model, and this happens once per
        // cached record.
        if (data->State) {
            RepairWorldState(*data->State, *model);
        }
    }
    // Also reached for a record cached earlier without a state. The shared object is changed in
    // place, so those who already hold it see the new state too.
    if (!data->State && createStateIfNone) {
        data->State = _statesLoader.CreateNewWorldState(worldId);
    }
    return data;
}

bool TarvelonWorldDataProvider::ResetWorldData(int worldId) {
    // The next `GetWorldData` builds a new record, while anyone still holding the old pointer
    // keeps the old one.
    _worldDatas.erase(worldId);
    return _statesLoader.ResetWorldState(worldId);
}

bool TarvelonWorldDataProvider::RestartWorld(int worldId) {
    const auto previous = GetWorldData(worldId, false);
    if (!previous) {
        return false;
    }
    const auto state = _statesLoader.CreateNewWorldState(worldId);
    state->RunIndex = 1;
    if (previous->State) {
        // A first run with index 0 is followed by 1, then 2. An index above 0 marks a world as
        // replayed, which `GetUnopenedLockState` relies on.
        state->RunIndex = SaturatingAdd(previous->State->RunIndex, 1);
        state->Collectables = previous->State->Collectables;
    }
    // The record is replaced, not changed, so callers must fetch it again to see the new run.
    _worldDatas[worldId] = std::make_shared<TarvelonWorldData>(previous->Model, state);
    return _statesLoader.SaveWorldState(*state, worldId);
}

bool TarvelonWorldDataProvider::HasWorldState(int worldId) const {
    return _statesLoader.HasWorldSave(worldId);
}

bool TarvelonWorldDataProvider::IsWorldUnlocked(int worldId) {
    const WorldLockState state = GetWorldLockState(worldId);
    // `AvailableToUnlock` does not count, since that world still has to be paid for.
    return state == UnlockedNew || state == UnlockedContinue || state == UnlockedFinished ||
           state == UnlockedFinishedAndRewarded;
}

bool TarvelonWorldDataProvider::UnlockWorld(int worldId) {
    // Having a state is what makes a world unlocked. The price and requirements are not checked
    // here, so callers must do that first.
    const auto data = GetWorldData(worldId, true);
    if (data) {
        _statesLoader.SaveWorldState(*data->State, worldId);
    }
    return data != nullptr;
}

WorldLockState TarvelonWorldDataProvider::GetWorldLockState(int worldId) {
    // Answered before any loading, so the first campaign is open even without a record.
    if (worldId == StartMainWorldId) {
        return UnlockedContinue;
    }
    const auto data = GetWorldData(worldId, false);
    if (!data) {
        return Undefined;
    }
    if (!data->State) {
        return GetUnopenedLockState(data->Model);
    }
    // Must come before the finished check, because a fresh world without upgrades would pass that
    // one with 0 of 0 levels.
    if (data->IsNew()) {
        return UnlockedNew;
    }
    if (data->IsFinished()) {
        return data->IsFinishRewardGathered() ? UnlockedFinishedAndRewarded : UnlockedFinished;
    }
    return UnlockedContinue;
}

WorldLockState TarvelonWorldDataProvider::GetUnopenedLockState(const TarvelonWorldModel& model) {
    const auto required = GetWorldData(model.MainWorldIdRequired, false);
    if (!required || !required->State) {
        return RequirementsNotFulfilled;
    }
    // A restart sets progress back, so without this check, replaying the required world would
    // close worlds that it had already opened.
    const bool wasReplayed = required->State->RunIndex > 0;
    if (model.IsMainWorld) {
        const bool isOpen = wasReplayed || required->IsFinished() || required->IsFinishRewardGathered();
        return isOpen ? UnlockedNew : RequirementsNotFulfilled;
    }
    // If chapter 3 is required, a first run in chapter 2 keeps the world closed. A replayed world
    // passes in any chapter.
    if (!wasReplayed && required->CurrentChapterId() < model.MainWorldChapterIdRequired) {
        return RequirementsNotFulfilled;
    }
    // A free world counts as unlocked although it has no state yet.
    return model.UnlockPrice <= 0 ? UnlockedNew : AvailableToUnlock;
}

float TarvelonWorldDataProvider::GetWorldCompletePercent(int worldId) {
    const auto data = GetWorldData(worldId, false);
    return data ? data->WorldCompletePercent() : 0;
}

}  // namespace tarvelon
