#pragma once

#include "core/worlds/i_worlds_data_provider.h"
#include "core/worlds/tarvelon_world_models_registry.h"

namespace tarvelon {

class TarvelonStatesLoader;

/// Loads each world's record when it is first asked for, fits it to the content and keeps it for the run.
class TarvelonWorldDataProvider final : public IWorldsDataProvider {
public:
    /// The first campaign, which is always open.
    static constexpr int StartMainWorldId = 0;

    TarvelonWorldDataProvider(const TarvelonWorldModelsRegistry& registry, TarvelonStatesLoader& statesLoader)
        : _registry(registry), _statesLoader(statesLoader) {}

    const TarvelonWorldModelsRegistry& Registry() const { return _registry; }

    const std::vector<int>& AvailableWorldIds() const override { return _registry.AvailableWorldsIds(); }
    std::shared_ptr<TarvelonWorldData> GetWorldData(int worldId, bool createStateIfNone) override;
    bool ResetWorldData(int worldId) override;
    bool HasWorldState(int worldId) const override;
    bool IsWorldUnlocked(int worldId) override;
    bool UnlockWorld(int worldId) override;
    WorldLockState GetWorldLockState(int worldId) override;

    float GetWorldCompletePercent(int worldId);

    /// Begins the world's next run, which keeps only the collectables. One write replaces the saved record, so being
    /// killed meanwhile loses neither run.
    bool RestartWorld(int worldId);

private:
    WorldLockState GetUnopenedLockState(const TarvelonWorldModel& model);

    const TarvelonWorldModelsRegistry& _registry;
    TarvelonStatesLoader& _statesLoader;
    std::map<int, std::shared_ptr<TarvelonWorldData>> _worldDatas;
};

}  // namespace tarvelon
