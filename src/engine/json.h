/*
 * Converts C++ values to and from JSON, choosing the form of each type at compile time. FromJson
 * parses the text and hands the root to ReadValue, which recurses through records, containers and
 * pointers; ToJson does the same with WriteValue and prints the finished document. Reading fills a
 * value that already holds its defaults, so what the text leaves out stays as it was. The reader's
 * rules decide how nulls, unknown keys and unknown enumeration numbers are judged.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/enum_names.h"
#include "engine/json_cursor.h"
#include "engine/record.h"

// Records, and what they are made of, to and from JSON: bool, numbers, enumerations (written as numbers, read by
// number or name), strings, optionals, shared pointers, vectors and maps with string keys.
//
// A type chooses its own form with `void ReadJson(const JsonReader&)` and `void WriteJson(JsonWriter) const`.
// A record checks or completes itself in `void AfterRead(const JsonReader&)`.
namespace tarvelon {

template <class T>
void ReadValue(const JsonReader& reader, T& value);

template <class T>
void WriteValue(JsonWriter writer, const T& value);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

template <class T>
concept Nullable = IsA<T, std::optional> || IsA<T, std::shared_ptr>;

// A type without element_type, such as int, makes the second half false instead of an error.
template <class T>
concept RecordOrPointer = Record<T> || Record<typename T::element_type>;

// An unknown name fails under both rules, an unknown number only under the strict ones. Names
// cover 0 to 39, so strict content cannot use 40 even if it is declared.
template <class Enum>
Enum ReadEnum(const JsonReader& reader) {
    if (reader.IsString()) {
        const auto named = EnumFromName<Enum>(reader.String());
        if (!named) {
            reader.Fail("unknown name \"" + reader.String() + '"');
        }
        return *named;
    }
    const auto value = static_cast<Enum>(reader.Integer(INT32_MIN, INT32_MAX));
    if (reader.IsStrict() && EnumName(value).empty()) {
        reader.Fail("unknown enumeration value");
    }
    return value;
}

// Replaces the old items. A null among records or pointers to records is dropped, so [{}, null,
// {}] gives two items; for other types ReadValue decides, and a null string becomes an empty one.
template <class T>
void ReadList(const JsonReader& reader, std::vector<T>& list) {
    list.clear();
    reader.ForEachElement([&](const JsonReader& element) {
        if (!RecordOrPointer<T> || !element.IsNull()) {
            T item{};
            ReadValue(element, item);
            list.push_back(std::move(item));
        }
    });
}

// Fills a fresh object and assigns it only once the read has succeeded, so other owners of the old
// target see no change.
template <class T>
void ReadPointer(const JsonReader& reader, std::shared_ptr<T>& pointer) {
    auto target = std::make_shared<std::remove_const_t<T>>();
    ReadValue(reader, *target);
    pointer = std::move(target);
}

}  // namespace detail

/// Reads the declared members, for a `ReadJson` that has a second form besides them.
template <Record T>
void ReadMembers(const JsonReader& reader, T& record) {
    // Goes by the stored keys, so a member without a key is not touched.
    reader.ForEachMember([&](const JsonReader& stored) {
        bool isKnown = false;
        ForEachReadMember(record, [&](std::string_view name, auto& member) {
            if (name == stored.Name()) {
                isKnown = true;
                ReadValue(stored, member);
            }
        });
        if (!isKnown && reader.IsStrict()) {
            stored.Fail("unknown key");
        }
    });
    // Runs after the last key, so a check can compare members whatever their order in the text.
    if constexpr (requires { record.AfterRead(reader); }) {
        record.AfterRead(reader);
    }
}

// An instantiation leaves all but one branch empty, which are no clones of each other.
// NOLINTBEGIN(bugprone-branch-clone)
template <class T>
void ReadValue(const JsonReader& reader, T& value) {
    // Null is settled before ReadJson is tried, so a type with its own form is not asked to read
    // one here. Under lenient rules a number, record or map keeps its value.
    if (reader.IsNull()) {
        if constexpr (detail::Nullable<T> || detail::IsA<T, std::vector> || std::same_as<T, std::string>) {
            value = T();
        } else if (reader.IsStrict()) {
            reader.Fail("must not be null");
        }
    } else if constexpr (requires { value.ReadJson(reader); }) {
        value.ReadJson(reader);
    } else if constexpr (Record<T>) {
        ReadMembers(reader, value);
    } else if constexpr (std::same_as<T, bool>) {
        // bool is integral too, so it has to be tested before the integers.
        value = reader.Bool();
    } else if constexpr (std::integral<T>) {
        // Integer takes signed limits, so a 64-bit unsigned type is cut off at INT64_MAX. A
        // uint8_t keeps 0 to 255, and 256 fails.
        constexpr auto Max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), Max));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(reader.Number());
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(reader);
    } else if constexpr (detail::IsA<T, std::optional>) {
        ReadValue(reader, value.emplace());
    } else if constexpr (detail::IsA<T, std::shared_ptr>) {
        detail::ReadPointer(reader, value);
    } else if constexpr (detail::IsA<T, std::vector>) {
        detail::ReadList(reader, value);
    } else if constexpr (detail::IsA<T, std::map>) {
        // Merges into the map: a key already there is read over its old value, and the other
        // entries stay.
        reader.ForEachMember([&](const JsonReader& entry) { ReadValue(entry, value[std::string(entry.Name())]); });
    } else {
        value = reader.String();
    }
}
// NOLINTEND(bugprone-branch-clone)

template <class T>
void WriteValue(JsonWriter writer, const T& value) {
    if constexpr (requires { value.WriteJson(writer); }) {
        value.WriteJson(writer);
    } else if constexpr (Record<T>) {
        writer.SetObject();
        ForEachWrittenMember(value, [&](auto name, const auto& member) { WriteValue(writer.AddMember(name), member); });
    } else if constexpr (std::same_as<T, bool>) {
        writer.SetBool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.SetInteger(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        writer.SetNumber(value);
    } else if constexpr (detail::Nullable<T>) {
        // An empty one leaves the node as AddMember or AddElement made it, which is null.
        if (value) {
            WriteValue(writer, *value);
        }
    } else if constexpr (detail::IsA<T, std::vector>) {
        writer.SetArray();
        for (const auto& item : value) {
            WriteValue(writer.AddElement(), item);
        }
    } else if constexpr (detail::IsA<T, std::map>) {
        writer.SetObject();
        for (const auto& [name, item] : value) {
            WriteValue(writer.AddMember(name), item);
        }
    } else {
        writer.SetString(value);
    }
}

/// Starts from `T`'s defaults and takes the members that the text has. Throws `JsonError`.
template <class T>
T FromJson(std::string_view text, JsonRules rules = JsonRules::Lenient) {
    T value{};
    JsonReader::Parse(text, rules, [&](const JsonReader& root) {
        // Stricter than ReadValue: a null document fails under lenient rules too, instead of
        // passing for a value full of defaults.
        if (root.IsNull() && !detail::Nullable<T>) {
            root.Fail("must not be null");
        }
        ReadValue(root, value);
    });
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    return JsonWriter::Print([&](JsonWriter root) { WriteValue(root, value); });
}

}  // namespace tarvelon
