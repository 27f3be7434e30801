/*
 * Turns values into elements and back by recursion on their type, with the branch chosen at
 * compile time. `Write` and `Read` must stay counterparts: what one lays out for a record, a list
 * or a scalar, the other has to take apart. The callbacks of `Print` and `Parse` receive the root
 * element from which the recursion can start.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/json.h"
#include "engine/numbers.h"

/// Records to and from XML: an element for each member, a list's items named after their type, enumerations by name,
/// and nothing for a null. Unknown elements are ignored. A failure throws `std::runtime_error`.
namespace tarvelon::xml {

/// The type's own name, without namespaces or template arguments.
std::string ElementName(const std::type_info& type);
void WriteText(pugi::xml_node element, const std::string& text);

std::string Print(const std::string& rootName, bool indented, const std::function<void(pugi::xml_node)>& write);
void Parse(const std::string& text, const std::string& rootName, const std::function<void(pugi::xml_node)>& read);

template <class T>
void Write(pugi::xml_node element, const T& value) {
    if constexpr (Record<T>) {
        ForEachWrittenMember(value, [&](std::string_view name, const auto& member) {
            Write(element.append_child(std::string(name).c_str()), member);
        });
    } else if constexpr (detail::Nullable<T>) {
        // The caller has already appended the element, so a null takes it out again. In a list
        // this shortens the result: 1, null, 3 is read back as two items.
        value ? Write(element, *value) : void(element.parent().remove_child(element));
    } else if constexpr (detail::IsA<T, std::vector>) {
        for (const auto& item : value) {
            Write(element.append_child(ElementName(typeid(typename T::value_type)).c_str()), item);
        }
    } else if constexpr (std::is_enum_v<T>) {
        WriteText(element, std::string(EnumName(value)));
    } else {
        WriteText(element, fmt::to_string(value));
    }
}

// An empty result means that the text does not fit the type. A boolean must be exactly `true` or
// `false`, so `1` is refused, while the last branch accepts whatever text there is, even none.
template <class T>
std::optional<T> ParseScalar(std::string_view text) {
    if constexpr (std::is_enum_v<T>) {
        return EnumFromName<T>(text);
    } else if constexpr (std::same_as<T, bool>) {
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ParseNumber<T>(text);
    } else {
        return T(text);
    }
}

// Fills the value in place. When a later element throws, the members read before it keep their new
// values.
template <class T>
void Read(pugi::xml_node element, T& value) {
    if constexpr (Record<T>) {
        ForEachReadMember(value, [&](std::string_view name, auto& member) {
            // A member without an element keeps the value it had, so an omitted null comes back as
            // null only if the member was null before.
            if (const pugi::xml_node stored = element.child(std::string(name).c_str())) {
                Read(stored, member);
            }
        });
    } else if constexpr (detail::IsA<T, std::optional>) {
        Read(element, value.emplace());
    } else if constexpr (detail::IsA<T, std::shared_ptr>) {
        value = std::make_shared<typename T::element_type>();
        Read(element, *value);
    } else if constexpr (detail::IsA<T, std::vector>) {
        value.clear();
        // Items are taken in document order whatever their elements are called; the name that
        // `Write` gave them is not checked.
        for (const pugi::xml_node item : element.children()) {
            Read(item, value.emplace_back());
        }
    } else if (const auto parsed = ParseScalar<T>(element.child_value())) {
        value = *parsed;
    } else {
        throw std::runtime_error(element.path() + " holds a value of the wrong type");
    }
}

}  // namespace tarvelon::xml
