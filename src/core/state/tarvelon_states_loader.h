/*
 * Maps saved records to preference keys: one key for each world, and one fixed key each for the
 * game, the running event, the game events and the last active world's index. The presence checks
 * and the index read go straight to the preference store. The index is stored apart from the world
 * records, so saving a world does not make it the active one; the current-world provider writes
 * both, one after the other.
 */
#pragma once

#include "core/clock/i_time_provider.h"
#include "core/state/i_state_loader.h"
#include "core/state/tarvelon_event_state.h"
#include "engine/ports/i_preferences.h"

namespace tarvelon {

/// Keeps each world, game and event record as one JSON text in the preference store. Text that cannot be read is
/// logged, kept aside and treated as absent.
class TarvelonStatesLoader final : public IStateLoader {
public:
    // These texts are the link to data already on the player's device. After a change to one of
    // them, the record stored under the old key is no longer found.
    static constexpr std::string_view LastWorldIdSaveKey = "TarvelonLastWorldId";
    static constexpr std::string_view GameSaveKey = "TarvelonGameSave";
    static constexpr std::string_view ActiveEventSaveKey = "TarvelonActiveEventSave";
    static constexpr std::string_view GameEventsSaveKey = "TarvelonGameEventsSave";
    static std::string WorldSaveKey(int worldIndex);

    TarvelonStatesLoader(ITimeProvider& time, IPreferences& preferences) : _time(time), _preferences(preferences) {}

    int ActiveWorldIndex() const override { return _preferences.GetInt(LastWorldIdSaveKey); }
    bool SaveActiveWorldIndex(int worldIndex) override;

    // Tests for the key without reading the text, so true does not promise that the record can be
    // loaded.
    bool HasWorldSave(int worldIndex) const { return _preferences.HasKey(WorldSaveKey(worldIndex)); }
    std::shared_ptr<TarvelonWorldState> LoadWorldState(int worldIndex);
    std::shared_ptr<TarvelonWorldState> LoadOrCreateWorldState(int worldIndex, bool createStateIfNone) override;
    std::shared_ptr<TarvelonWorldState> CreateNewWorldState(int worldIndex) const;
    bool SaveWorldState(const TarvelonWorldState& state, int worldIndex) override;
    bool ResetWorldState(int worldIndex) override;

    bool HasGameSave() const { return _preferences.HasKey(GameSaveKey); }
    std::optional<TarvelonGameState> LoadGameState();
    std::optional<TarvelonGameState> LoadOrCreateGameState(bool createStateIfNone) override;
    bool SaveGameState(const TarvelonGameState& state) override;
    bool ResetGameState() override;

    bool HasActiveEventSave() const { return _preferences.HasKey(ActiveEventSaveKey); }
    // Callers have to test for null; the current-world provider then refuses to enter an event
    // world.
    std::shared_ptr<TarvelonEventState> LoadActiveEventState();
    std::shared_ptr<TarvelonEventState> CreateActiveEventState(int eventWorldId) const;
    bool SaveActiveEventState(const TarvelonEventState& state);
    bool DeleteActiveEventState();

    GameEventsState LoadOrCreateGameEventsState();
    bool SaveGameEventsState(const GameEventsState& state);

private:
    bool Delete(std::string_view key);

    ITimeProvider& _time;
    IPreferences& _preferences;
};

}  // namespace tarvelon
