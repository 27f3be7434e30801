/*
 * Spells floating-point numbers so that ParseNumber reads back the same value, infinities
 * included.
 */
#include "engine/numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarvelon {
namespace {

template <class Number>
std::string ShortestText(Number value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::string text = fmt::format("{}", value);
    // Turns fmt's 1e+21 into 1E+21; NaN and the infinities have already returned.
    std::ranges::replace(text, 'e', 'E');
    return text;
}

}  // namespace

std::string NumberText(double value) {
    return ShortestText(value);
}

std::string NumberText(float value) {
    return ShortestText(value);
}

}  // namespace tarvelon
