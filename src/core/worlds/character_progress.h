#pragma once

#include "core/worlds/tarvelon_world_data.h"

namespace tarvelon {

/// The hero's holiness: the levels of the secondary upgrades, spread evenly over the world's level rewards.
/// All zero in a world that lacks either.
struct CharacterProgress {
    int level = 0;
    float inLevel = 0;
    float total = 0;

    static CharacterProgress Of(const TarvelonWorldData& world);
};

}  // namespace tarvelon
