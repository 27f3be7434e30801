#pragma once

#include "driver/player.h"

namespace tarvelon {

/// Gets one window after another out of the way, a tap at a time.
class WayClearer {
public:
    explicit WayClearer(Player& player) : _player(player) {}

    /// Waits a moment, then taps the way on in the top window, if there is one.
    void TakeOneStep();

private:
    Player& _player;
    QPointer<QQuickItem> _lastWindow;
    int _tries = 0;
};

/// Taps through whatever is in the way until the game is ready and stays so: accepts, watches an advertisement to its
/// end, turns speech bubbles, closes popups. Throws `StepFailure` when the game does not get there.
void Settle(Player& player);

}  // namespace tarvelon
