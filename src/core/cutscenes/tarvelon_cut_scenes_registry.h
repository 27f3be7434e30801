#pragma once

#include "core/cutscenes/cut_scene_model.h"

namespace tarvelon {

/// Every cut-scene of the game, in story order.
struct TarvelonCutScenesRegistry {
    std::vector<CutSceneModel> CutScenes;

    const CutSceneModel* GetCutSceneModel(std::string_view cutsceneId) const;
    int WorldCutscenesCount(int worldId) const;

    /// The world's last cut-scene, which must have played before the world is finished. Empty when it has none.
    std::string_view GetFinalWorldCutSceneId(int worldId) const;
};

}  // namespace tarvelon
