#pragma once

#include "core/rewards/reward_set.h"

namespace tarvelon {

class ICardsService;
struct ShopModel;

/// Gifts out of nowhere, for the developer panel.
namespace cheats {

/// One, two or three rewards of the kinds that the reward popup has to show.
RewardSet DrawRewards(const ShopModel& shop, double incomePerSecond);
/// One copy of every card of an unlocked set.
void AddRandomCardSet(ICardsService& cards);

}  // namespace cheats

}  // namespace tarvelon
