/*
 * Sums the owned levels of one kind of upgrade into a multiplier, reading the game state afresh on
 * each call.
 */
#include "core/bonuses/permanent_factors.h"

#include "core/state/tarvelon_game_state.h"

namespace tarvelon {

float PermanentFactors::Of(PermanentUpgrade kind) const {
    float factor = 1;
    for (const PermanentUpgradeState& owned : _gameState.PermanentUpgrades()) {
        const PermanentUpgradeInfo* const info = _catalogue.GetPermanentUpgradesInfo(owned.UpgradeId);
        if (info && info->UpgradeType == kind && owned.Level > 0) {
            factor += info->GetValue(owned.Level);
        }
    }
    return factor;
}

float PermanentFactors::GrowthFrom(std::string_view upgradeId) const {
    const PermanentUpgradeInfo* const info = _catalogue.GetPermanentUpgradesInfo(upgradeId);
    if (!info) {
        return 1;
    }
    const float factor = Of(info->UpgradeType);
    // Meant for after the purchase, when `factor` already holds the new level. With 0.5 per level,
    // a factor of 2 gives 2 / 1.5, about 1.33. The divisor never drops below 1.
    return factor / std::max(factor - info->ValuePerLevel, 1.0f);
}

}  // namespace tarvelon
