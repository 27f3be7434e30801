#pragma once

#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/tarvelon_world_data.h"

namespace tarvelon {

struct ShieldsModel;
struct ShopModel;

/// A step this long is no ordinary frame: a bonus may have ended in the middle of it.
inline constexpr double FullRecalcMinDeltaTimeSec = 10;

/// What shields, boosters and permanent upgrades do to the hold energy and the angel guardian.
struct WorldModifiers {
    bool infinityEnergy = false;
    float energyVolume = 1;
    float energyRechargeSpeed = 1;
    float angelGuardianValue = 1;
    float angelGuardianSpeed = 1;
};

/// Turns a world's levels and bonuses, and the player's shields and permanent upgrades, into the four figures that
/// every frame's income follows from. Bonuses and shields add up (two doublings give x3); permanent upgrades multiply.
class BaseIncome {
public:
    BaseIncome(const IGameStateDataProvider& game, const ShopModel& shop, const ShieldsModel& shields)
        : _game(game), _shop(shop), _shields(shields) {}

    /// Writes the figures to the world's record, for the step of `deltaTime` that ends at `currentTime`.
    WorldModifiers Recalculate(const TarvelonWorldData& world, double currentTime, double deltaTime) const;

private:
    const IGameStateDataProvider& _game;
    const ShopModel& _shop;
    const ShieldsModel& _shields;
};

}  // namespace tarvelon
