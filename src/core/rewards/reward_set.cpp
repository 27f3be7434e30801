/*
 * Scales a set and orders it for showing, each time on a copy, so the set itself stays unchanged.
 */
#include "core/rewards/reward_set.h"

#include <algorithm>

namespace tarvelon {

RewardSet RewardSet::Scale(float factor) const {
    RewardSet scaled = *this;
    for (RewardInfo& reward : scaled.Rewards) {
        reward = reward.Scale(factor);
    }
    return scaled;
}

std::vector<RewardInfo> RewardSet::SortedRewards() const {
    auto sorted = Rewards;
    // Being stable, it keeps the order within both groups: Chest, Gold, Booster becomes Gold,
    // Booster, Chest. A CardsChest stays among the others.
    std::ranges::stable_partition(sorted, [](const RewardInfo& reward) { return reward.RewardType != Reward::Chest; });
    return sorted;
}

}  // namespace tarvelon
