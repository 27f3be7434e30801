/*
 * Maps worlds, the game state, the active event and the event history to keys in the preferences.
 * Loading turns a missing or unreadable record into an empty result, and the LoadOrCreate methods
 * then fall back to a new state where asked. New states exist only in memory until the matching
 * save method is called.
 */
#include "core/state/tarvelon_states_loader.h"

#include "engine/log.h"
#include "engine/saved_record.h"
#include "services/mmp.h"

namespace tarvelon {
namespace {

constexpr int FirstEventWorldId = 100;

template <class T>
std::shared_ptr<T> Shared(std::optional<T> record) {
    // Moves the record into shared ownership, or gives null if there was none.
    return record ? std::make_shared<T>(std::move(*record)) : nullptr;
}

}  // namespace

// World 3 is saved under TarvelonWorld_3. Changing this format would leave existing saves out of
// reach.
std::string TarvelonStatesLoader::WorldSaveKey(int worldIndex) {
    return fmt::format("TarvelonWorld_{}", worldIndex);
}

bool TarvelonStatesLoader::SaveActiveWorldIndex(int worldIndex) {
    return SaveInt(_preferences, LastWorldIdSaveKey, worldIndex);
}

std::shared_ptr<TarvelonWorldState> TarvelonStatesLoader::LoadWorldState(int worldIndex) {
    return Shared(LoadRecord<TarvelonWorldState>(_preferences, WorldSaveKey(worldIndex)));
}

std::shared_ptr<TarvelonWorldState> TarvelonStatesLoader::LoadOrCreateWorldState(int worldIndex,
                                                                                 bool createStateIfNone) {
    if (auto state = LoadWorldState(worldIndex)) {
        return state;
    }
    // Loading has failed by now, so a save that exists is unreadable rather than absent. It is
    // logged and then handled like a missing one, and stays in place until a save or a reset
    // replaces or removes it.
    if (HasWorldSave(worldIndex)) {
        log::Error("Cannot load existing state for world {}", worldIndex);
    }
    return createStateIfNone ? CreateNewWorldState(worldIndex) : nullptr;
}

std::shared_ptr<TarvelonWorldState> TarvelonStatesLoader::CreateNewWorldState(int worldIndex) const {
    // Worlds 1 to 99 are reported; world 0 and event worlds, from 100 up, are not. The report
    // follows creation, not saving, so it is repeated if a world is reset and then created again.
    if (worldIndex > 0 && worldIndex < FirstEventWorldId) {
        mmp::on_extra_level_unlocked(worldIndex);
    }
    return std::make_shared<TarvelonWorldState>(worldIndex, _time.TotalSeconds());
}

bool TarvelonStatesLoader::SaveWorldState(const TarvelonWorldState& state, int worldIndex) {
    return SaveRecord(_preferences, WorldSaveKey(worldIndex), state);
}

bool TarvelonStatesLoader::ResetWorldState(int worldIndex) {
    return Delete(WorldSaveKey(worldIndex));
}

std::optional<TarvelonGameState> TarvelonStatesLoader::LoadGameState() {
    return LoadRecord<TarvelonGameState>(_preferences, GameSaveKey);
}

std::optional<TarvelonGameState> TarvelonStatesLoader::LoadOrCreateGameState(bool createStateIfNone) {
    auto state = LoadGameState();
    // Logged even if no new state is asked for, so the caller's empty result can be told from a
    // first launch.
    if (!state && HasGameSave()) {
        log::Error("Cannot load existing game state");
    }
    if (!state && createStateIfNone) {
        state.emplace();
    }
    return state;
}

bool TarvelonStatesLoader::SaveGameState(const TarvelonGameState& state) {
    return SaveRecord(_preferences, GameSaveKey, state);
}

bool TarvelonStatesLoader::ResetGameState() {
    return Delete(GameSaveKey);
}

// Null stands for both a missing and an unreadable event, with no error logged here to tell them
// apart.
std::shared_ptr<TarvelonEventState> TarvelonStatesLoader::LoadActiveEventState() {
    return Shared(LoadRecord<TarvelonEventState>(_preferences, ActiveEventSaveKey));
}

// Sets only the world and the start time. The score is 0, the reward lists are empty and
// LeaderboardState is null until the caller fills them.
std::shared_ptr<TarvelonEventState> TarvelonStatesLoader::CreateActiveEventState(int eventWorldId) const {
    auto state = std::make_shared<TarvelonEventState>();
    state->EventWorldId = eventWorldId;
    state->StartEventTime = _time.TotalSeconds();
    return state;
}

bool TarvelonStatesLoader::SaveActiveEventState(const TarvelonEventState& state) {
    return SaveRecord(_preferences, ActiveEventSaveKey, state);
}

bool TarvelonStatesLoader::DeleteActiveEventState() {
    return Delete(ActiveEventSaveKey);
}

GameEventsState TarvelonStatesLoader::LoadOrCreateGameEventsState() {
    if (auto state = LoadRecord<GameEventsState>(_preferences, GameEventsSaveKey)) {
        return std::move(*state);
    }
    if (_preferences.HasKey(GameEventsSaveKey)) {
        log::Error("Cannot load existing game events state");
    }
    // Differs from a default GameEventsState: the finish time is -1 rather than 0, and the first
    // event info is NotShown rather than Undefined.
    return {.FinishPreviousEventTime = -1, .FirstEventInfoState = FirstEventInfoState::NotShown};
}

bool TarvelonStatesLoader::SaveGameEventsState(const GameEventsState& state) {
    return SaveRecord(_preferences, GameEventsSaveKey, state);
}

bool TarvelonStatesLoader::Delete(std::string_view key) {
    _preferences.DeleteKey(key);
    // The deletion is flushed at once, and the result tells whether that succeeded.
    return Flush(_preferences, key);
}

}  // namespace tarvelon
