#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelon {

/// The one way from a floating-point number to an integer: truncates, stops at the integer's limits, and NaN gives 0.
template <std::integral Integer = int>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// Rounds to the nearest integer, halves to even.
inline int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

inline int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

inline int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
    Integer sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
    }
    return sum;
}

/// The number that the whole of `text` spells, whatever the system's locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The shortest text that reads back as `value`: "0.1", "1E+21", "Infinity", "-Infinity" or "NaN".
std::string NumberText(double value);
std::string NumberText(float value);

}  // namespace tarvelon
