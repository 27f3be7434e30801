#include "startup/game.h"

#include <malloc.h>

#include <QQuickWindow>
#include <clocale>
#include <future>

#include "core/content/game_content.h"
#include "core/core_installer.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/tarvelon_world_reseter.h"
#include "engine/log.h"
#include "platform/content/bundle_store.h"
#include "platform/storage/sqlite_preferences.h"
#include "services/developer_constants.h"
#include "startup/overlays/overlay_ports.h"
#include "startup/platform_installer.h"
#include "view/drawing/art_library.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

/// Left alone, the allocator keeps a heap for every drawing thread, and never returns a freed backdrop to the system.
void KeepHeapCompact() {
    constexpr int BytesOfALargeImage = 256 << 10;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, BytesOfALargeImage);
}

}  // namespace

Game::LogFile::LogFile(const DataFolder& folder) {
    log::OpenFile(folder.Path() / "tarvelon.log");
    log::Info("Tarvelon {}, with its data in {}", developer_constants::app_version(), folder.Path().string());
}

Game::LogFile::~LogFile() {
    log::CloseFile();
}

Game::Game(const DataFolder& folder, const Settings& settings, Device& device, QQuickWindow& window, Traits traits)
    : _log(folder), _engine(traits.seed), _assets(QUrl(PackedContent::Address)) {
    // Qt has adopted the system's locale, but a number in a save is spelled the same everywhere.
    std::setlocale(LC_NUMERIC, "C");
    KeepHeapCompact();
    // The models need nothing but the files, so they are read on another thread while the platform is installed.
    auto models = std::async(std::launch::async, LoadGameContent, std::cref(InstallContent(_engine.Ports())));
    InstallPlatform(_engine.Ports(), device, settings, folder.Path(), traits.hasSound);
    _content = std::make_unique<GameContent>(models.get());
    InstallSound(_engine.Ports(), traits.hasSound);
    InstallCore(_project, *_content);
    _project.Start();

    _tapSaves.emplace(window, engine::Port<SqlitePreferences>());
    _stage.emplace(window, _assets).SetServices(_project);
    if (traits.keepsDrawings) {
        _stage->Drawings().KeepLargeDrawingsIn(folder.Path() / "drawings");
    }
    _project.BindInstance(_scenes.emplace(*_stage, _project));
    ListenForRequests(device);
    Spawn(":/startup/boot/startup_screen.qml", _stage->Overlay());
}

Game::~Game() {
    // A world is saved at most once a frame, so the last save gets a frame of its own.
    _engine.Loop().Step(0);
    _engine.Loop().SetFocus(false);
    _engine.Loop().SetPaused(true);
}

bool Game::IsWaitingForNetwork() {
    return _engine.Ports().Resolve<HttpClient>().IsBusy();
}

void Game::ListenForRequests(Device& device) {
    auto& reseter = _project.Resolve<TarvelonWorldReseter>();
    _subscriptions += reseter.GameSceneReloadRequested.Subscribe(&*_scenes, &SceneLoader::LoadGameScene);
    _subscriptions += engine::Port<BundleStore>().Mounted.Subscribe(&*_stage, &Stage::ForgetAssets);
    // The level that was left has made holes all over the heap.
    _subscriptions +=
        _project.Resolve<IGameStateDataProvider>().ActiveWorldLoaded.Subscribe([](int) { malloc_trim(0); });
    _subscriptions += device.DocumentRequested.Subscribe(ShowDocument);
}

}  // namespace tarvelon
