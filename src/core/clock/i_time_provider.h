#pragma once

#include <algorithm>

#include "engine/date_time.h"
#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

/// Whether the game clock can ever show `seconds`. A saved time that fails this is damaged.
constexpr bool IsGameTime(double seconds) {
    return seconds >= 0 && seconds <= ToSeconds(LastDateTime - FirstDateTime);
}

/// The game clock was found `seconds` behind a time that the game had stored, and stands at `now`. Every stored time
/// that lies ahead goes back with it, so that no wait lasts for years: what was left stays left, and what was begun in
/// the future begins now at the latest.
struct ClockWentBack {
    double now = 0;
    double seconds = 0;

    /// The end of a wait. 1 stands for one that is over.
    double End(double end) const { return end > now ? std::max(end - seconds, 1.0) : end; }
    /// The start of something that lasts.
    double Start(double start) const { return start > now ? std::min(End(start), now) : start; }
};

/// The game clock: the one source of every time that is saved or compared across runs. It follows a time server, so
/// that moving the device's clock earns nothing, and the device's clock until the server has answered.
class ITimeProvider : public Interface {
public:
    virtual DateTime CurrentTime() const = 0;

    /// Seconds since the first day of the year 1.
    virtual double TotalSeconds() const = 0;

    virtual bool IsUsingServerTime() const = 0;

    /// A developer's switch. Switching on asks the server at once.
    virtual void UseServerTime(bool use) = 0;

    /// Raised by the step of the current world when it finds the clock a day or more behind its own last step, before
    /// any other stored time is read again.
    Event<const ClockWentBack&> WentBack;
};

}  // namespace tarvelon
