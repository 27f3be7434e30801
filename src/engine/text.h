#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>

namespace tarvelon {

/// Replaces "{0}", "{1}" and so on. Every other brace stays, so a translator's slip cannot throw.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

template <class First, class... Rest>
std::string Fill(std::string_view pattern, const First& first, const Rest&... rest) {
    const std::string values[] = {fmt::format("{}", first), fmt::format("{}", rest)...};
    return FillPlaceholders(pattern, values);
}

/// The text of `key` in the player's language.
std::string Localize(std::string_view key);

template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return Fill(Localize(key), first, rest...);
}

std::string_view Trim(std::string_view text);

}  // namespace tarvelon
