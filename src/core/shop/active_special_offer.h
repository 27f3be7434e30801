#pragma once

#include "core/clock/i_time_provider.h"
#include "core/shop/shop_items.h"

namespace tarvelon {

/// A timed pack and its window on the game clock.
class ActiveSpecialOffer {
public:
    ActiveSpecialOffer(const ITimeProvider& timeProvider, const InnapInfo& info, double startTime,
                       double durationSeconds)
        : _timeProvider(timeProvider), _info(info), _startTime(startTime), _endTime(startTime + durationSeconds) {}

    const InnapInfo& Info() const { return _info; }
    double StartTime() const { return _startTime; }
    double EndTime() const { return _endTime; }
    double TimeLeftSeconds() const { return _endTime - _timeProvider.TotalSeconds(); }
    bool IsExpired() const { return TimeLeftSeconds() <= 0; }

private:
    const ITimeProvider& _timeProvider;
    const InnapInfo& _info;
    double _startTime;
    double _endTime;
};

/// Others only ever read an offer.
using ISpecialOffer = const ActiveSpecialOffer;

}  // namespace tarvelon
