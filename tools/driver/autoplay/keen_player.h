#pragma once

#include "driver/autoplay/pacing.h"
#include "driver/conditions.h"
#include "driver/settle.h"

namespace tarvelon {

/// Plays as someone who pays nothing and visits four times a day: prays, gathers what is free, buys the cheapest
/// upgrades, and watches advertisements only to shorten the way to the next chapter. A visit ends when only long delays
/// are left. Enters no event, but plays on in one when that is where it is handed the game.
class KeenPlayer {
public:
    explicit KeenPlayer(Player& player) : _player(player), _wayClearer(player) {}

    /// Throws `StepFailure` when progress stops.
    void PlayUntil(const Condition& goal);

    const Pacing& Measured() const { return _pacing; }

private:
    void TakeTurn(bool mayStayInEvent);
    bool RunAnErrand(bool mayStayInEvent);
    bool IsVisitOver() const;
    void TakeBreak();
    void Pray();

    Player& _player;
    WayClearer _wayClearer;
    Pacing _pacing;
    double _visitStart = 0;
    std::size_t _breaksTaken = 0;
    bool _hasPrayedSinceShopping = true;
};

}  // namespace tarvelon
