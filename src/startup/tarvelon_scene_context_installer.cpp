#include "startup/tarvelon_scene_context_installer.h"

#include "engine/container.h"
#include "scene/game_scene.h"
#include "ui/popups/story/character_bubble_popup.h"

namespace tarvelon::TarvelonSceneContextInstaller {

void InstallBindings(Container& context, GameScene& scene) {
    scene.InstallBindings(context);
    context.BindInterfaces<PopupSpeechBubble, ISpeechBubble>();
}

}  // namespace tarvelon::TarvelonSceneContextInstaller
