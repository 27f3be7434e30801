#pragma once

#include <vector>

#include "driver/player.h"

namespace tarvelon {

struct TarvelonUpgradeInfo;

/// What a keen player does from the main screen. Each errand looks at what the screen would tell a player, goes by
/// taps, and says whether it found anything to do. One that is interrupted leaves its window open.
namespace errands {

/// Takes one of the gifts and rewards that ask for nothing in return.
bool Gather(Player& player);

/// Buys the cheapest upgrades for as long as the prayers last.
bool Shop(Player& player);

/// Moves on to the next chapter when this one is done, then to the next campaign, then to the next episode.
bool Travel(Player& player);

bool GoHome(Player& player);

/// The upgrades that only their price keeps from the player, cheapest first.
std::vector<const TarvelonUpgradeInfo*> UpgradesOnSale();

/// Seconds until the first delayed level arrives; infinite when none is on its way.
double SecondsToNextArrival();

}  // namespace errands
}  // namespace tarvelon
