#pragma once

#include "engine/date_time.h"
#include "engine/interface.h"

namespace tarvelon {

/// Whether the game clock can ever show `seconds`. A saved time that fails this is damaged.
constexpr bool IsGameTime(double seconds) {
    return seconds >= 0 && seconds <= ToSeconds(LastDateTime - FirstDateTime);
}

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
};

}  // namespace tarvelon
