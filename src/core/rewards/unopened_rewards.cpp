/*
 * Holds the queue in memory and writes it whole under one key after each change. The constructor
 * reads it back, or starts with an empty queue when nothing can be loaded.
 */
#include "core/rewards/unopened_rewards.h"

#include "engine/saved_record.h"

namespace tarvelon {
namespace {

constexpr std::string_view SaveKey = "UnopenedRewards";

}  // namespace

UnopenedRewards::UnopenedRewards(IPreferences& preferences)
    : _preferences(preferences),
      _items(LoadRecord<std::vector<Item>>(preferences, SaveKey).value_or(std::vector<Item>())) {}

void UnopenedRewards::Add(const std::vector<RewardInfo>& rewards, const std::string& placement,
                          const std::string& sourceId) {
    for (const RewardInfo& reward : rewards) {
        if (reward.NeedsOpening()) {
            _items.push_back({reward, placement, sourceId});
            SaveRecord(_preferences, SaveKey, _items);
        }
    }
}

std::optional<UnopenedRewards::Item> UnopenedRewards::TakeNext() {
    if (IsEmpty()) {
        return std::nullopt;
    }
    // Copied before the erase, which destroys the element at the front. The shortened queue is
    // saved before the caller gets the item.
    const Item next = _items.front();
    _items.erase(_items.begin());
    SaveRecord(_preferences, SaveKey, _items);
    return next;
}

}  // namespace tarvelon
