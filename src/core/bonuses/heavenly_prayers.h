#pragma once

#include <optional>

#include "core/bonuses/bonus_context.h"
#include "engine/task.h"

namespace tarvelon {

/// Offers the prayer boosts in turn. After one is taken, the next offer waits until it has run out.
class HeavenlyPrayers {
public:
    struct Offer {
        /// Empty while no offer is open.
        std::string id;
        float duration = 0;
        float incomeFactor = 0;
    };

    explicit HeavenlyPrayers(const BonusContext& context);

    const Offer& Current() const { return _offer; }
    bool IsOpen() const { return !_offer.id.empty(); }
    bool IsFree() const;

    void OpenIfDue();
    bool Activate(bool doubled);
    bool Reject();
    /// Changes only an open offer.
    void Scale(float Offer::*term, float factor);

private:
    const TarvelonGameModel::PrayerBoostInfo* NextBoost() const;
    void Schedule(bool withDelay);
    Task<> ScheduleAfter(float seconds);

    const BonusContext& _context;
    Offer _offer;
    /// Nothing while an offer is open or a taken prayer runs.
    std::optional<double> _nextTime;
    TaskScope _tasks;
};

}  // namespace tarvelon
