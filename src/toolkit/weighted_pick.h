#pragma once

#include <functional>
#include <ranges>

#include "engine/random.h"

namespace tarvelon {

/// Draws one of `items` with a chance in proportion to its weight. Gives the end when no item has any.
template <std::ranges::forward_range Items, class Weight>
auto WeightedPick(const Items& items, Weight weightOf) {
    int total = 0;
    for (const auto& item : items) {
        total += std::invoke(weightOf, item);
    }
    int rest = random::Range(0, total);
    auto picked = items.begin();
    while (picked != items.end() && (rest -= std::invoke(weightOf, *picked)) >= 0) {
        ++picked;
    }
    return picked;
}

}  // namespace tarvelon
