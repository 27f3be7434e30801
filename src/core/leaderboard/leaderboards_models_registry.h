#pragma once

#include "core/leaderboard/leaderboard_template.h"

namespace tarvelon {

/// Every event's leaderboard template, and the names and faces that rivals are given.
class LeaderboardsModelsRegistry {
public:
    struct LeaderboardActorInfo {
        std::string IconReference;
        std::string NameKey;
        TARVELON_RECORD(IconReference, NameKey)
    };

    const LeaderboardTemplate* GetLeaderboardModel(std::string_view id) const;
    const LeaderboardTemplate* GetLeaderboardModel(int worldId) const;
    /// Null for an id outside the pool.
    const LeaderboardActorInfo* GetActor(int id) const {
        return id >= 0 && id < ActorsCount() ? &_actors[id] : nullptr;
    }
    int ActorsCount() const { return static_cast<int>(_actors.size()); }

    std::string PlayerIconReference;
    TARVELON_RECORD(_leaderboardTemplates, _actors, PlayerIconReference)

private:
    std::vector<LeaderboardTemplate> _leaderboardTemplates;
    std::vector<LeaderboardActorInfo> _actors;
};

}  // namespace tarvelon
