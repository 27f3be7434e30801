#pragma once

#include <string_view>

#include "core/game/i_game_state_data_provider.h"
#include "core/shop/shop_model.h"

namespace tarvelon {

/// What the permanent upgrades multiply. It keeps nothing, so it is right from the moment one is bought.
class PermanentFactors {
public:
    PermanentFactors(const ShopModel& catalogue, const IGameStateDataProvider& gameState)
        : _catalogue(catalogue), _gameState(gameState) {}

    /// 1 plus every owned level of that kind. Saved upgrades that the catalogue lacks count for nothing.
    float Of(PermanentUpgrade kind) const;
    /// By how much the level of `upgradeId` that was just bought has multiplied the factor of its kind.
    float GrowthFrom(std::string_view upgradeId) const;

private:
    const ShopModel& _catalogue;
    const IGameStateDataProvider& _gameState;
};

}  // namespace tarvelon
