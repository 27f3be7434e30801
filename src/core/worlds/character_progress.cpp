/*
 * Adds up the reached and the highest levels of the secondary upgrades and scales the sum to the
 * number of level rewards.
 */
#include "core/worlds/character_progress.h"

#include "engine/numbers.h"

namespace tarvelon {

CharacterProgress CharacterProgress::Of(const TarvelonWorldData& world) {
    const auto* rewards = world.Model.ActualCharacterLevelsRewardsModel();
    if (!rewards || !world.Model.SecondaryUpgradesSet) {
        return {};
    }
    float reached = 0;
    float most = 0;
    for (const auto& upgrade : world.Model.SecondaryUpgradesSet->Upgrades) {
        reached += static_cast<float>(world.State->GetUpgradeLevel(upgrade.Id));
        most += static_cast<float>(upgrade.MaxLevel);
    }
    if (most <= 0) {
        return {};
    }
    // With 3 rewards and 20 of 30 levels, 20 / (30 / 3) gives level 2. Float division can land
    // just under a whole number, and without the allowance a level just completed would be floored
    // away.
    constexpr float RoundingAllowance = 0.0001f;
    const float levels = reached / (most / static_cast<float>(rewards->CharacterLevelRewards.size()));
    const int level = FloorToInt(levels + RoundingAllowance);
    return {.level = level, .inLevel = levels - static_cast<float>(level), .total = reached / most};
}

}  // namespace tarvelon
