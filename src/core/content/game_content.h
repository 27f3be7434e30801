#pragma once

#include "core/cards/collectible_cards_model.h"
#include "core/clock/server_time_config.h"
#include "core/cutscenes/tarvelon_cut_scenes_registry.h"
#include "core/game/tarvelon_game_model.h"
#include "core/goals/goals_templates_model.h"
#include "core/leaderboard/leaderboards_models_registry.h"
#include "core/shields/shields_model.h"
#include "core/shop/shop_model.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "engine/ports/i_content.h"
#include "services/audio/audio_files_registry.h"
#include "services/downloads/dlc_references_model.h"

namespace tarvelon {

/// Every authored model. It outlives the services, which hold references into it.
struct GameContent {
    ServerTimeConfig ServerTime;
    DLCReferencesModel Downloads;
    TarvelonGameModel Game;
    ShopModel Shop;
    TarvelonWorldModelsRegistry Worlds;
    TarvelonCutScenesRegistry CutScenes;
    GoalsTemplatesModel Goals;
    AudioFilesRegistry Audio;
    CollectibleCardsModel Cards;
    ShieldsModel Shields;
    LeaderboardsModelsRegistry Leaderboards;
};

/// Reads content/models. A world or a world's cut-scenes join the game by being a file in their folder.
/// Throws `ContentError`.
GameContent LoadGameContent(const IContent& files);

void ReadWorlds(const IContent& files, std::string_view folder, TarvelonWorldModelsRegistry& registry);
void ReadCutScenes(const IContent& files, std::string_view folder, TarvelonCutScenesRegistry& registry);

}  // namespace tarvelon
