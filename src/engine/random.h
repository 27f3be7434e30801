#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tarvelon {

/// A stream of random numbers that is the same on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();

    /// From 0 up to but excluding 1.
    double Value();

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return static_cast<float>(Range(double{min}, double{max})); }
    double Range(double min, double max) { return min + (max - min) * Value(); }

private:
    std::uint64_t _state;
};

/// The game's own stream, seeded by the engine. Decoration keeps a `Random` of its own, so that what is on screen
/// never changes what the rules draw.
namespace random {

Random& Stream();
void Seed(std::uint64_t seed);

inline double Value() {
    return Stream().Value();
}

template <class Number>
Number Range(Number min, Number max) {
    return Stream().Range(min, max);
}

/// One of `items`, which must not be empty.
template <class Items>
auto& Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
}

/// One of `items`, or null when there are none.
template <class Items>
auto* PickIfAny(Items& items) {
    return std::size(items) == 0 ? nullptr : &Pick(items);
}

template <class Items>
void Shuffle(Items& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i + 1 < count; ++i) {
        std::swap(items[i], items[Range(i, count)]);
    }
}

}  // namespace random
}  // namespace tarvelon
