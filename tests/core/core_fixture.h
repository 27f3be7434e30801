#pragma once

#include <gmock/gmock.h>

#include "core/clock/i_time_provider.h"
#include "core/content/game_content.h"
#include "core/content/model_file.h"
#include "core/core_installer.h"
#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "support/fake_services.h"
#include "support/start_services.h"
#include "support/test_engine.h"

namespace tarvelon {

/// The game's own shop, shields, cards, goals and tuning, with the little worlds of small_game/ in place of the real
/// ones. World 0 starts at 3 prayers a second, 6 more while held, and every level there costs 10.
inline GameContent SmallGame() {
    GameContent game = LoadGameContent(FakeContent());
    game.Downloads = {};
    game.Worlds = {};
    game.CutScenes = {};
    FakeContent files;
    files.root = SourceDir() / "tests/core/small_game";
    ReadWorlds(files, "worlds", game.Worlds);
    ReadCutScenes(files, "cutscenes", game.CutScenes);
    game.Game.AbsenceTiers = {{3600, 1}, {14400, 0.5f}};
    game.Game.StartEventId = 100;
    return game;
}

/// All of the rules on a virtual clock. Arrange `game`, `preferences` or `services.remoteConfig`, then `Start`.
class SmallGameRun : public TestEngine {
public:
    explicit SmallGameRun(GameContent models = SmallGame()) : game(std::move(models)) {
        http.respond = [this](const HttpRequest&) {
            const auto now = floor<std::chrono::milliseconds>(device.now + serverAhead).time_since_epoch();
            return HttpResponse{.status = 200, .body = fmt::format(R"({{"timestamp": {}}})", now.count())};
        };
    }
    virtual ~SmallGameRun() = default;

    /// Starts the game, or kills it and starts it again from what it had flushed. No time passes, but the server has
    /// answered and the world has had its first step.
    void Start() {
        if (_project) {
            Stop();
        }
        services.BindTo(Ports());
        BindOwnPorts();
        _project.emplace(&Ports());
        InstallCore(*_project, game);
        StartOutsideServices();
        _project->Start();
        Step(0);
        Step(0);
        Game().OnWorldLoaded();
    }

    void Stop() {
        _project.reset();
        RestartEngine();
    }

    template <class Service>
    Service& Get() {
        return _project->Resolve<Service>();
    }

    ICurrentWorldDataProvider& World() { return Get<ICurrentWorldDataProvider>(); }
    TarvelonWorldState& State() { return World().CurrentWorldState(); }
    TarvelonWorldDataProvider& Worlds() { return Get<TarvelonWorldDataProvider>(); }
    IGameStateDataProvider& Game() { return Get<IGameStateDataProvider>(); }
    TarvelonCutscenesService& Cutscenes() { return Get<TarvelonCutscenesService>(); }
    IShopService& Shop() { return Get<IShopService>(); }
    double Now() { return Get<ITimeProvider>().TotalSeconds(); }

    /// Switches as the scene would, and runs a frame there.
    bool Visit(int worldId) {
        const bool hasSwitched = Game().SwitchToWorld(worldId);
        Game().SetIsProcessingPaused(false);
        Game().OnWorldLoaded();
        Step(0);
        return hasSwitched;
    }

    void SetLevels(std::initializer_list<std::pair<std::string, int>> levels) {
        for (const auto& [upgradeId, level] : levels) {
            World().SetUpgradeLevel(upgradeId, level, true);
        }
    }

    FakeServices services;
    GameContent game;
    /// How far the time server is ahead of the device.
    Ticks serverAhead{};

protected:
    /// For a test that puts a real port in place of a fake.
    virtual void BindOwnPorts() {}

private:
    std::optional<Container> _project;
};

struct CoreFixture : testing::Test, SmallGameRun {};

}  // namespace tarvelon
