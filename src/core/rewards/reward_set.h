#pragma once

#include <vector>

#include "core/rewards/reward_info.h"

namespace tarvelon {

/// Rewards that are shown and applied together.
struct RewardSet {
    std::vector<RewardInfo> Rewards;

    const RewardInfo& First() const { return IsEmpty() ? RewardInfo::Empty : Rewards.front(); }
    bool IsEmpty() const { return Rewards.empty(); }
    TARVELON_RECORD(Rewards, First(), IsEmpty())

    RewardSet Scale(float factor) const;
    /// The order in which they are shown: chests last.
    std::vector<RewardInfo> SortedRewards() const;

    bool operator==(const RewardSet&) const = default;
};

}  // namespace tarvelon
