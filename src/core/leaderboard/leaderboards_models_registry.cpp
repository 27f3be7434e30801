/*
 * Finds an event's template by its id; a world number is first turned into such an id, so 20 looks
 * for "event_20".
 */
#include "core/leaderboard/leaderboards_models_registry.h"

#include "engine/lookup.h"

namespace tarvelon {

const LeaderboardTemplate* LeaderboardsModelsRegistry::GetLeaderboardModel(std::string_view id) const {
    return FindBy(_leaderboardTemplates, &LeaderboardTemplate::EventID, id);
}

const LeaderboardTemplate* LeaderboardsModelsRegistry::GetLeaderboardModel(int worldId) const {
    return GetLeaderboardModel("event_" + std::to_string(worldId));
}

}  // namespace tarvelon
