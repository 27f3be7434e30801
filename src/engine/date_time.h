#pragma once

#include <chrono>
#include <cstdint>

namespace tarvelon {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A moment in UTC, to 100 ns.
using DateTime = std::chrono::sys_time<Ticks>;

/// The calendar runs from the year 1 to the year 9999.
inline constexpr DateTime FirstDateTime{std::chrono::seconds(-62'135'596'800)};
inline constexpr DateTime LastDateTime{std::chrono::seconds(253'402'300'800) - Ticks(1)};

constexpr double ToSeconds(Ticks span) {
    return std::chrono::duration<double>(span).count();
}

constexpr Ticks ToTicks(double seconds) {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}

}  // namespace tarvelon
