/*
 * Looks up cut-scenes by id and by world in the authored list, whose order decides which one is a
 * world's last.
 */
#include "core/cutscenes/tarvelon_cut_scenes_registry.h"

#include <algorithm>
#include <ranges>

#include "engine/lookup.h"

namespace tarvelon {
namespace {

int WorldOf(const CutSceneModel& cutScene) {
    return cutScene.Requirements.WorldId;
}

}  // namespace

const CutSceneModel* TarvelonCutScenesRegistry::GetCutSceneModel(std::string_view cutsceneId) const {
    return FindBy(CutScenes, &CutSceneModel::CutSceneId, cutsceneId);
}

int TarvelonCutScenesRegistry::WorldCutscenesCount(int worldId) const {
    return static_cast<int>(std::ranges::count(CutScenes, worldId, WorldOf));
}

std::string_view TarvelonCutScenesRegistry::GetFinalWorldCutSceneId(int worldId) const {
    // Searching backwards makes the first match the world's last cut-scene.
    const auto lastFirst = CutScenes | std::views::reverse;
    const auto* finale = FindBy(lastFirst, WorldOf, worldId);
    // The view points into the registry's own string and lives no longer than it.
    return finale ? std::string_view(finale->CutSceneId) : std::string_view();
}

}  // namespace tarvelon
