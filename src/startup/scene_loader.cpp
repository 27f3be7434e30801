#include "startup/scene_loader.h"

#include "engine/waits.h"
#include "startup/tarvelon_scene_context_installer.h"

namespace tarvelon {

SceneLoader::~SceneLoader() {
    Unload();
    _stage.Clear();
}

void SceneLoader::LoadGameScene() {
    _loading.Restart(Load());
}

Task<> SceneLoader::Load() {
    co_await NextFrame();
    Unload();
    _stage.LoadScene(":/startup/game_scene.qml", _context.emplace(&_project), [this](QQuickItem& scene) {
        TarvelonSceneContextInstaller::InstallBindings(*_context, scene);
        _context->Start();
    });
}

void SceneLoader::Unload() {
    _stage.UnloadScene();
    _stage.SetServices(_project);
    _context.reset();
}

}  // namespace tarvelon
