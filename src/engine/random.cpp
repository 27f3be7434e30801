/*
 * Every draw advances one 64-bit state, so equal seeds and equal sequences of calls give equal
 * numbers.
 */
#include "engine/random.h"

namespace tarvelon {

// SplitMix64. The standard library's distributions differ from one implementation to the next.
std::uint64_t Random::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

double Random::Value() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never rounds up
    // to 1.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracted in 64 bits, since the distance between two ints can overflow an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

Random& random::Stream() {
    static Random stream(0);
    return stream;
}

void random::Seed(std::uint64_t seed) {
    Stream() = Random(seed);
}

}  // namespace tarvelon
