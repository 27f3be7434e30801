/*
 * Keeps the world models in two vectors sorted by id, events apart from the rest, and derives the
 * id lists from them after each addition. Lookups search the vectors themselves, and a world that
 * is no event is found before an event with the same id.
 */
#include "core/worlds/tarvelon_world_models_registry.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/lookup.h"

namespace tarvelon {

void TarvelonWorldModelsRegistry::Add(TarvelonWorldModel model) {
    auto& models = model.IsEvent() ? EventModels : WorldModels;
    // An equal id goes behind those already there: 5 added to 3, 5, 8 lands at index 2.
    const auto place = std::ranges::upper_bound(models, model.WorldId, {}, &TarvelonWorldModel::WorldId);
    // Inserting shifts the later models and may reallocate, so pointers to models taken before an
    // addition no longer hold.
    models.insert(place, std::move(model));
    ListIds();
}

const TarvelonWorldModel* TarvelonWorldModelsRegistry::GetWorldModel(int worldId) const {
    const auto* world = FindBy(WorldModels, &TarvelonWorldModel::WorldId, worldId);
    return world ? world : FindBy(EventModels, &TarvelonWorldModel::WorldId, worldId);
}

const TarvelonEventModel* TarvelonWorldModelsRegistry::GetEventModel(int worldId) const {
    const auto* world = FindBy(EventModels, &TarvelonWorldModel::WorldId, worldId);
    if (!world) {
        log::Error("There is no event in world {}", worldId);
        return nullptr;
    }
    return &*world->EventData;
}

void TarvelonWorldModelsRegistry::ListIds() {
    _availableWorldIds = _eventWorldIds = _campaignWorldIds = {};
    for (const auto& world : WorldModels) {
        _availableWorldIds.push_back(world.WorldId);
        if (world.IsMainWorld) {
            _campaignWorldIds.push_back(world.WorldId);
        }
    }
    for (const auto& event : EventModels) {
        _availableWorldIds.push_back(event.WorldId);
        _eventWorldIds.push_back(event.WorldId);
    }
}

}  // namespace tarvelon
