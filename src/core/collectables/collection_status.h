#pragma once

namespace tarvelon {

/// How far one collectable is on the way to its next reward.
struct CollectionStatus {
    int StartAmount = 0;
    int MaxAmount = 0;
    int CurrentValue = 0;
    bool HasReward = false;

    /// 0 for an empty range.
    float Progress() const {
        const auto start = static_cast<float>(StartAmount);
        return MaxAmount == StartAmount
                   ? 0
                   : (static_cast<float>(CurrentValue) - start) / (static_cast<float>(MaxAmount) - start);
    }
    bool IsMaxed() const { return CurrentValue >= MaxAmount && !HasReward; }

    bool operator==(const CollectionStatus&) const = default;
};

}  // namespace tarvelon
