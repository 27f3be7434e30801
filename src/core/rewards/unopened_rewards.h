#pragma once

#include <optional>

#include "core/rewards/reward_set.h"

namespace tarvelon {

class IPreferences;

/// The chests and card packs that the player has won and not yet seen opened, oldest first. They pay only when they are
/// opened, so the queue is saved at every change: closing the game loses none of them.
class UnopenedRewards {
public:
    struct Item {
        RewardInfo Reward;
        /// What its contents are reported under.
        std::string Placement;
        std::string SourceId;
        TARVELON_RECORD(Reward, Placement, SourceId)
    };

    explicit UnopenedRewards(IPreferences& preferences);

    bool IsEmpty() const { return _items.empty(); }
    /// Keeps those of the rewards that need opening.
    void Add(const std::vector<RewardInfo>& rewards, const std::string& placement, const std::string& sourceId);
    std::optional<Item> TakeNext();

private:
    IPreferences& _preferences;
    std::vector<Item> _items;
};

}  // namespace tarvelon
