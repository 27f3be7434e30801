#pragma once

#include <memory>

#include "core/state/tarvelon_game_state.h"
#include "core/state/tarvelon_world_state.h"
#include "engine/interface.h"

namespace tarvelon {

/// Reads and writes the saved records. Nothing is cached, and every write is flushed, so it survives the game being
/// killed right after. A refused write is logged and gives false. A created record is not written until it is saved.
class IStateLoader : public Interface {
public:
    /// Null when there is no readable record and none is asked for.
    virtual std::shared_ptr<TarvelonWorldState> LoadOrCreateWorldState(int worldIndex, bool createStateIfNone) = 0;
    virtual bool SaveWorldState(const TarvelonWorldState& state, int worldIndex) = 0;
    virtual bool ResetWorldState(int worldIndex) = 0;

    virtual int ActiveWorldIndex() const = 0;
    virtual bool SaveActiveWorldIndex(int worldIndex) = 0;

    virtual std::optional<TarvelonGameState> LoadOrCreateGameState(bool createStateIfNone) = 0;
    virtual bool SaveGameState(const TarvelonGameState& state) = 0;
    virtual bool ResetGameState() = 0;
};

}  // namespace tarvelon
