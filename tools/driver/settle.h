#pragma once

#include "driver/player.h"

namespace tarvelon {

/// Taps through whatever is in the way until the game is ready and stays so: accepts, watches an advertisement to its
/// end, turns speech bubbles, closes popups. Throws `StepFailure` when the game does not get there.
void Settle(Player& player);

}  // namespace tarvelon
