#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvelon {
namespace detail {

inline constexpr int NamedEnumValues = 40;

/// Cut from the compiler's own signature of this function, which ends "Value = Bonus::Undefined]" for an enumerator
/// and "Value = (Bonus)7]" for any other number.
template <auto Value>
constexpr auto EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(0, name.rfind(']'));
    name = name.substr(name.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum>
inline constexpr auto EnumNames = []<int... Value>(std::integer_sequence<int, Value...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Value)>()...};
}
(std::make_integer_sequence<int, NamedEnumValues>());

}  // namespace detail

/// The enumerator's name as it is declared; empty for a value without one. For scoped enumerations from 0 to 39.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::EnumNames<Enum>.size() ? detail::EnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int value = 0; value < detail::NamedEnumValues && !name.empty(); ++value) {
        if (detail::EnumNames<Enum>[value] == name) {
            return static_cast<Enum>(value);
        }
    }
    return std::nullopt;
}

}  // namespace tarvelon
