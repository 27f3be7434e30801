/*
 * Registers the content models and the long-lived services in one container. `InstallCore` hands
 * over the parts of `content` first and the services after them. The services receive the models
 * and one another through constructor parameters, so what a constructor asks for has to be bound
 * here. The order of the service lines matters as well, because a service may read another one
 * while it starts or ticks.
 */
#include "core/core_installer.h"

#include "core/bonuses/current_world_bonuses_service.h"
#include "core/cards/cards_service.h"
#include "core/clock/http_server_time_service.h"
#include "core/clock/time_provider.h"
#include "core/content/game_content.h"
#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "core/events/game_event_data_provider.h"
#include "core/game/tarvelon_game_state_data_provider.h"
#include "core/goals/current_world_goals_service.h"
#include "core/income/tarvelon_game_worlds_processor.h"
#include "core/remote_settings/remote_settings_provider.h"
#include "core/rewards/unopened_rewards.h"
#include "core/shields/shields_service.h"
#include "core/shop/shop_service.h"
#include "core/shop/special_offers_service.h"
#include "core/state/tarvelon_states_loader.h"
#include "core/worlds/tarvelon_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "core/worlds/tarvelon_world_reseter.h"
#include "core/worlds/world_activation_watcher.h"
#include "engine/ports/i_mixer.h"
#include "services/audio/game_audio_service.h"
#include "services/downloads/dlc_manager.h"

namespace tarvelon {
namespace {

// Each line passes on a member of the one `content`. Services hold on to what they get, as
// `TarvelonCutscenesService` does with a reference to the cut-scenes, so `content` must stay alive
// as long as they do.
void BindModels(Container& project, GameContent& content) {
    project.BindInstance(content.ServerTime);
    project.BindInstance(content.Downloads);
    project.BindInstance(content.Game);
    project.BindInstance(content.Shop);
    project.BindInstance(content.Worlds);
    project.BindInstance(content.CutScenes);
    project.BindInstance(content.Goals);
    project.BindInstance(content.Audio);
    project.BindInstance(content.Cards);
    project.BindInstance(content.Shields);
    project.BindInstance(content.Leaderboards);
}

/// Services start and tick in this order: each frame the clock moves first, income follows from it, and only then do
/// bonuses, goals, offers and events look at either.
void BindServices(Container& project) {
    project.BindInterfaces<HttpServerTimeService, IServerTimeService>();
    project.BindInterfaces<TimeProvider, ITimeProvider>();
    project.BindInterfacesAndSelf<DLCManager, IDLCManager>();
    // Being early in the list does not mean the settings have arrived: `GameEventDataProvider`
    // still waits for `IsInit()` before it loads its schedule.
    project.BindInterfacesAndSelf<RemoteSettingsProvider, IRemoteSettingsProvider>();
    project.BindInterfacesAndSelf<GameAudioService, IAudioService>();
    // Some constructors ask for the class and not the interface. `GameEventDataProvider`, for one,
    // takes `TarvelonStatesLoader`, `TarvelonWorldDataProvider` and `TarvelonGameWorldsProcessor`
    // directly.
    project.BindInterfacesAndSelf<TarvelonStatesLoader, IStateLoader>();
    project.BindInterfacesAndSelf<TarvelonWorldDataProvider, IWorldsDataProvider>();
    project.BindInterfacesAndSelf<TarvelonGameStateDataProvider, IGameStateDataProvider>();
    project.BindInterfacesAndSelf<TarvelonGameWorldsProcessor>();
    project.BindInterfacesAndSelf<ShopService, IShopService>();
    project.BindInterfacesAndSelf<ShieldsService, IShieldsService>();
    project.BindInterfacesAndSelf<TarvelonCurrentWorldDataProvider, ICurrentWorldDataProvider>();
    // Initializing this service reads the current world, its chapter and its played cut-scenes, so
    // the current-world provider comes before it.
    project.BindInterfacesAndSelf<TarvelonCutscenesService, ICutscenesService>();
    project.BindInterfacesAndSelf<CurrentWorldBonusesService, IWorldBonusesService>();
    project.BindInterfacesAndSelf<CurrentWorldGoalsService, IWorldGoalsService>();
    project.BindInterfacesAndSelf<SpecialOffersService, ISpecialOffersService>();
    project.BindInterfacesAndSelf<TarvelonWorldReseter>();
    project.BindInterfacesAndSelf<UnopenedRewards>();
    project.BindInterfacesAndSelf<CardsService, ICardsService>();
    // Its tick compares the time with the event's end and looks for uncollected absence income, so
    // the clock and the worlds processor stand above it.
    project.BindInterfacesAndSelf<GameEventDataProvider, IEventDataProvider>();
    project.BindInterfacesAndSelf<WorldActivationWatcher>();
}

}  // namespace

void InstallCore(Container& project, GameContent& content) {
    BindModels(project, content);
    BindServices(project);
}

}  // namespace tarvelon
