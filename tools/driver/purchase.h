#pragma once

#include <string_view>

#include "driver/player.h"

namespace tarvelon {

/// Taps the buy button of the upgrade row `name`, which must be in view. Fails unless a button shown on takes the
/// prayers of the price that the row shows and adds the levels that its caption counts, and a button shown off stands
/// for a level that the world would not sell either.
void BuyThroughRow(Player& player, std::string_view name);

}  // namespace tarvelon
