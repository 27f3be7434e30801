/*
 * Keeps a processor for each world taken up with a record and, once the clock is settled and
 * processing is not paused, steps the current world's one on each tick. A change of world only
 * raises a flag for the next tick. A bought permanent upgrade and the arrival of remote settings
 * mark the records dirty, so that each processor recomputes its income at its next step.
 */
#include "core/income/tarvelon_game_worlds_processor.h"

#include <utility>

#include "core/clock/i_time_provider.h"
#include "core/remote_settings/i_remote_settings_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "engine/engine.h"
#include "engine/waits.h"

namespace tarvelon {

TarvelonGameWorldsProcessor::TarvelonGameWorldsProcessor(ITimeProvider& time, TarvelonWorldDataProvider& worlds,
                                                         IRemoteSettingsProvider& remoteSettings,
                                                         IGameStateDataProvider& game,
                                                         const TarvelonGameModel& gameModel, IShopService& shop,
                                                         const ShieldsModel& shields)
    : _time(time),
      _worlds(worlds),
      _remoteSettings(remoteSettings),
      _game(game),
      _gameModel(gameModel),
      _shop(shop),
      _shields(shields) {
    // The world asked for may yet turn out closed, so the next tick looks at where the player ended up.
    _subscriptions += game.ActiveWorldChanged.Subscribe([this](int) { _hasWorldChanged = true; });
    _subscriptions += game.PermanentUpgradeBought.Subscribe(this, &TarvelonGameWorldsProcessor::MarkAllDirty);
}

void TarvelonGameWorldsProcessor::Initialize() {
    for (const int worldId : _worlds.AvailableWorldIds()) {
        AddProcessor(worldId, false);
    }
    if (!_remoteSettings.IsInit()) {
        _tasks.Restart(RecalculateWithRemoteSettings());
    }
}

void TarvelonGameWorldsProcessor::Tick() {
    if (std::exchange(_hasWorldChanged, false)) {
        AddProcessor(_game.CurrentWorldId(), true);
    }
    // A step on a wrong clock could book a false gap or a fine, so nothing moves until the
    // server's time is in use or the wait has run out.
    const bool isClockSettled = _time.IsUsingServerTime() || engine::Time() > StartProcessingMaxTimeout;
    const auto current = _worldProcessors.find(_game.CurrentWorldId());
    if (isClockSettled && !_game.IsProcessingPaused() && current != _worldProcessors.end()) {
        // A listener may remove the processor in the middle of its step.
        const auto processor = current->second;
        // The event is raised after the step, when the world's own waits have already been moved.
        if (const auto back = processor->Process(_time.TotalSeconds())) {
            _time.WentBack.Raise(*back);
        }
    }
}

void TarvelonGameWorldsProcessor::Dispose() {
    _subscriptions.Clear();
    _tasks.CancelAll();
}

void TarvelonGameWorldsProcessor::Reset() {
    // Cleared first, since `AddProcessor` keeps an entry that it finds and would go on with the
    // old record.
    _worldProcessors.clear();
    Initialize();
}

void TarvelonGameWorldsProcessor::AddProcessor(int worldId, bool createStateIfNone) {
    auto world = _worlds.GetWorldData(worldId, createStateIfNone);
    // `Initialize` passes over worlds without a record; the active world may have one created.
    if (world && world->State && !_worldProcessors.contains(worldId)) {
        _worldProcessors[worldId] =
            std::make_shared<TarvelonWorldProcessor>(std::move(world), _gameModel, _shop, _shields, _game);
    }
}

Task<> TarvelonGameWorldsProcessor::RecalculateWithRemoteSettings() {
    co_await WaitUntil([this] { return _remoteSettings.IsInit(); });
    MarkAllDirty();
}

void TarvelonGameWorldsProcessor::MarkAllDirty() {
    // Worlds that stand still are marked too, or they would come back with outdated figures.
    for (const auto& [worldId, processor] : _worldProcessors) {
        processor->WorldData().State->SetDirty();
    }
}

}  // namespace tarvelon
