#pragma once

#include "scene/cutscenes/cutscenes_player.h"
#include "scene/input/screen_particles_controller.h"
#include "ui_framework/windows/windows_canvas.h"

namespace tarvelon {

/// The root of the scene that the game is played in.
class GameScene : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Camera, camera)
    TARVELON_FIELD(ScreenParticlesController, screenParticlesController)
    TARVELON_FIELD(SceneEffectsManager, sceneEffectsManager)
    TARVELON_FIELD(ActiveLevelLoader, activeLevelLoader)
    TARVELON_FIELD(CutscenesPlayer, cutscenesPlayer)
    TARVELON_FIELD(WindowsCanvas, windowsCanvas)

public:
    static constexpr auto Reference = ":/scene/game_scene.qml";

    using QQuickItem::QQuickItem;

    /// Binds the components above and the windows in the scene's context, which must also be given an ISpeechBubble.
    void InstallBindings(Container& container);
};

}  // namespace tarvelon
