/*
 * Fills a row with one view per reward, in the order of the set.
 */
#include "ui/popups/offers/reward_strip.h"

#include "ui/popups/rewards/reward_item_view.h"
#include "view/templates.h"

namespace tarvelon {

void RewardStrip::Init(const RewardSet& rewards) {
    for (const RewardInfo& reward : rewards.Rewards) {
        // Compares addresses, not values, so two equal rewards still get a separator between them.
        if (&reward != &rewards.First()) {
            Spawn(_rewardsSeparator, _row);
        }
        Spawn<RewardItemView>(_rewardItem, _row)->Init(reward);
    }
}

}  // namespace tarvelon

#include "moc_reward_strip.cpp"
