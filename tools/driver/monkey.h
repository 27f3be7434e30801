#pragma once

#include "driver/player.h"
#include "engine/random.h"

namespace tarvelon {

/// Does things at random, mostly to what is on the screen. Its chance is its own, so the game's draws stay the same.
/// It leaves the network as it found it.
void PlayAsMonkey(Player& player, Random& chance, std::int64_t actions);

}  // namespace tarvelon
