#pragma once

#include <vector>

#include "core/rewards/reward_info.h"

namespace tarvelon {

struct CharacterLevelReward {
    std::string Icon;
    RewardInfo Reward;
    TARVELON_RECORD(Icon, Reward)
};

/// A world's holiness levels, from level 1 up.
struct CharacterLevelsRewardsModel {
    std::vector<CharacterLevelReward> CharacterLevelRewards;
    TARVELON_RECORD(CharacterLevelRewards)
};

}  // namespace tarvelon
