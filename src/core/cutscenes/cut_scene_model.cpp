/*
 * Answers whether a cut-scene waits for a given upgrade and which sounds its stages use.
 */
#include "core/cutscenes/cut_scene_model.h"

#include "engine/lookup.h"

namespace tarvelon {

bool CutSceneRequirements::HasUpgradeDependency(std::string_view upgradeId) const {
    return FindBy(UpgradeRequirements, &CutSceneUpgradeRequirement::UpgradeId, upgradeId) != nullptr;
}

std::vector<std::string> CutSceneModel::SoundIds() const {
    std::vector<std::string> ids;
    for (const auto& stage : Stages) {
        for (const auto& [id, action] : stage.SoundActions) {
            // Only the action at hand is judged: an id met first as `ChangeMusic` is still listed
            // if another action uses it.
            if (action != SoundAction::ChangeMusic && !id.empty() && !Contains(ids, id)) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

}  // namespace tarvelon
