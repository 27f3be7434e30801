#pragma once

#include <array>
#include <string_view>

namespace tarvelon {

/// The drawing of a place's medal, or nothing for a place without one. Places count from 1.
inline std::string_view MedalOf(int place) {
    constexpr std::array Medals = {"art/medals/gold.svg", "art/medals/silver.svg", "art/medals/bronze.svg"};
    return place >= 1 && place <= std::ssize(Medals) ? Medals[place - 1] : "";
}

}  // namespace tarvelon
