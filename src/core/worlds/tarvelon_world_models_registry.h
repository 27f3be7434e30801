#pragma once

#include "core/worlds/tarvelon_world_model.h"

namespace tarvelon {

/// Every world of the game. It is filled before anything holds one of its models.
class TarvelonWorldModelsRegistry {
public:
    /// Campaigns and extra episodes.
    std::vector<TarvelonWorldModel> WorldModels;
    std::vector<TarvelonWorldModel> EventModels;

    /// Files the world by its kind and its id.
    void Add(TarvelonWorldModel model);

    const TarvelonWorldModel* GetWorldModel(int worldId) const;
    /// The event that is played in that world; null, with an error logged, when there is none. A saved event may
    /// name a world that the content no longer has.
    const TarvelonEventModel* GetEventModel(int worldId) const;

    /// Event worlds come last.
    const std::vector<int>& AvailableWorldsIds() const { return _availableWorldIds; }
    const std::vector<int>& EventWorldsIds() const { return _eventWorldIds; }
    const std::vector<int>& AvailableCampaignWorldsIds() const { return _campaignWorldIds; }

private:
    void ListIds();

    std::vector<int> _availableWorldIds;
    std::vector<int> _eventWorldIds;
    std::vector<int> _campaignWorldIds;
};

}  // namespace tarvelon
