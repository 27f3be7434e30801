/*
 * Looks up collectables in the current world's model and state, and pays their rewards through the
 * shared payer; the world is read afresh on each call, so nothing needs resetting when it changes.
 */
#include "core/bonuses/collections.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/worlds/tarvelon_world_model.h"
#include "services/mmp.h"

namespace tarvelon {

// A world without collectables and an unknown id both give the default status, so HasWaitingReward
// can rely on it for each preset.
CollectionStatus Collections::GetStatus(const std::string& id) const {
    const auto& model = _context.world.CurrentWorldModel().Collectables;
    if (!model || !model->GetCollectableInfo(id)) {
        return {};
    }
    return model->GetStatus(_context.State().GetCollectableState(id));
}

bool Collections::HasWaitingReward() const {
    const auto& model = _context.world.CurrentWorldModel().Collectables;
    return model && std::ranges::any_of(model->Presets, [&](const auto& info) { return GetStatus(info.Id).HasReward; });
}

RewardInfo Collections::GatherReward(const std::string& id) {
    const auto& model = _context.world.CurrentWorldModel().Collectables;
    CollectableState* const state = _context.State().GetCollectableState(id);
    if (!model || !state) {
        return RewardInfo::Empty;
    }
    // Raised first, because the analytics, the reward template and the payment's source must share
    // the new index: from 2, all three use 3.
    const int index = ++state->GatheredRewardIndex;
    mmp::collectables_reward_gather(id, index, _context.world.CurrentWorldId(), _context.world.CurrentWorldType());

    RewardInfo reward = model->GetRewardTemplate(index).Evaluate(_context.State().BasePassiveIncomePerSecond, 1);
    _payer.Apply(reward, false, {"collectables", fmt::format("{}_{}", id, index)});
    _context.service.CollectionRewardGathered.Raise(reward);
    return reward;
}

}  // namespace tarvelon
