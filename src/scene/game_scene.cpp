/*
 * Offers the scene's existing components to the container by reference and installs the windows on
 * their canvas.
 */
#include "scene/game_scene.h"

#include "ui_framework/windows/windows_installer.h"

namespace tarvelon {

// Dereferences every component field, so all of them must be set before the call.
void GameScene::InstallBindings(Container& container) {
    container.BindInstance(*_camera);
    container.BindInstance(*_screenParticlesController);
    container.BindInstance(*_sceneEffectsManager);
    container.BindInstance(*_activeLevelLoader);
    container.BindInstance(*_cutscenesPlayer);
    InstallWindows(container, *_windowsCanvas);
}

}  // namespace tarvelon

#include "moc_game_scene.cpp"
