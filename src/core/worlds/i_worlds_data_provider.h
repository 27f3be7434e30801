#pragma once

#include "core/worlds/tarvelon_world_data.h"
#include "engine/interface.h"

namespace tarvelon {

enum class WorldLockState {
    Undefined = 0,
    UnlockedNew = 1,
    UnlockedContinue = 2,
    UnlockedFinished = 3,
    UnlockedFinishedAndRewarded = 4,
    AvailableToUnlock = 5,
    RequirementsNotFulfilled = 6,
    /// Only screens say this, of the world being played.
    ActiveNow = 7,
};

/// Hands out the worlds. Everyone who asks for one gets the same pair, and so changes the same record.
class IWorldsDataProvider : public Interface {
public:
    virtual const std::vector<int>& AvailableWorldIds() const = 0;

    /// Null for an id that the game lacks.
    virtual std::shared_ptr<TarvelonWorldData> GetWorldData(int worldId, bool createStateIfNone) = 0;
    /// Forgets the pair and deletes the saved record.
    virtual bool ResetWorldData(int worldId) = 0;
    /// The world has a saved record.
    virtual bool HasWorldState(int worldId) const = 0;

    virtual bool IsWorldUnlocked(int worldId) = 0;
    /// Creates and saves the world's record. False for an id that the game lacks.
    virtual bool UnlockWorld(int worldId) = 0;
    virtual WorldLockState GetWorldLockState(int worldId) = 0;
};

}  // namespace tarvelon
