#pragma once

#include "core/income/tarvelon_world_processor.h"
#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

class IRemoteSettingsProvider;
class ITimeProvider;
class TarvelonWorldDataProvider;

/// The income engine: steps the current world once a frame. Any other world stands still, and catches up from its own
/// last step when the player comes back to it.
class TarvelonGameWorldsProcessor final : public IInitializable, public ITickable, public IDisposable {
public:
    /// How long after the start the server's time is waited for before the device's will do.
    static constexpr double StartProcessingMaxTimeout = 5;

    TarvelonGameWorldsProcessor(ITimeProvider& time, TarvelonWorldDataProvider& worlds,
                                IRemoteSettingsProvider& remoteSettings, IGameStateDataProvider& game,
                                const TarvelonGameModel& gameModel, IShopService& shop, const ShieldsModel& shields);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// Takes up every world's record anew.
    void Reset();
    /// Lets go of a world's record; the world is stepped again once it next becomes the active one.
    void RemoveProcessor(int worldId) { _worldProcessors.erase(worldId); }

private:
    void AddProcessor(int worldId, bool createStateIfNone);
    Task<> RecalculateWithRemoteSettings();
    void MarkAllDirty();

    ITimeProvider& _time;
    TarvelonWorldDataProvider& _worlds;
    IRemoteSettingsProvider& _remoteSettings;
    IGameStateDataProvider& _game;
    const TarvelonGameModel& _gameModel;
    IShopService& _shop;
    const ShieldsModel& _shields;

    std::map<int, std::shared_ptr<TarvelonWorldProcessor>> _worldProcessors;
    bool _hasWorldChanged = false;
    Subscriptions _subscriptions;
    TaskScope _tasks;
};

}  // namespace tarvelon
