#pragma once

#include <cstdint>
#include <cstdlib>

#include "engine/numbers.h"

/// CTest runs the short form of every trial. tools/trials runs the long form as rounds, each in a process of its own
/// and with its number as the seed, so that one round can be played again by itself.
namespace tarvelon::form {

inline std::optional<int> Round() {
    const char* const round = std::getenv("TARVELON_TRIAL_ROUND");
    return round ? ParseNumber<int>(round) : std::nullopt;
}

inline bool IsLong() {
    return Round().has_value();
}

inline std::uint64_t Seed() {
    return Round().value_or(0);
}

template <class Amount>
Amount ShortOrLong(Amount inTheShortForm, Amount inALongRound) {
    return IsLong() ? inALongRound : inTheShortForm;
}

}  // namespace tarvelon::form
