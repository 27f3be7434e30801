/*
 * Fills the container of a new scene: the scene's own bindings first, then the tutorials and
 * services, and last the loader of the main screen. SceneLoader calls this from its load callback
 * and starts the context after it returns, so nothing here may count on a started context.
 */
#include "startup/tarvelon_scene_context_installer.h"

#include "ads/ads_service.h"
#include "core/cutscenes/i_cutscenes_service.h"
#include "core/remote_settings/i_remote_settings_provider.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/container.h"
#include "scene/game_scene.h"
#include "startup/template_warmer.h"
#include "ui/ad_breaks.h"
#include "ui/main_screen/main_screen_loader.h"
#include "ui/popups/story/character_bubble_popup.h"
#include "ui/tutorials/tutorials_installer.h"

namespace tarvelon::TarvelonSceneContextInstaller {

void InstallBindings(Container& context, GameScene& scene) {
    scene.InstallBindings(context);
    context.BindInterfaces<PopupSpeechBubble, ISpeechBubble>();
    InstallTutorials(context);
    context.BindInterfaces<AdBreaks, IAdBreaks>();
    context.BindInterfacesAndSelf<AdsService, IAdsService>();
    context.BindInterfacesAndSelf<TemplateWarmer>();
    // Made after the bindings above, so they are in place when its constructor runs.
    new MainScreenLoader(&scene);
}

}  // namespace tarvelon::TarvelonSceneContextInstaller
