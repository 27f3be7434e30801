/*
 * Swaps the game scene and its child container together. A load waits a frame, tears the old pair
 * down, then binds and starts the new context from the stage's callback.
 */
#include "startup/scene_loader.h"

#include "engine/waits.h"
#include "scene/game_scene.h"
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
    _stage.LoadScene(GameScene::Reference, _context.emplace(&_project), [this](QQuickItem& scene) {
        // A scene whose root is no GameScene throws `std::bad_cast` here.
        TarvelonSceneContextInstaller::InstallBindings(*_context, dynamic_cast<GameScene&>(scene));
        _context->Start();
    });
}

void SceneLoader::Unload() {
    // The order matters: the scene goes and the stage is turned back to the project's services
    // before the context that served them is destroyed.
    _stage.UnloadScene();
    _stage.SetServices(_project);
    _context.reset();
}

}  // namespace tarvelon
