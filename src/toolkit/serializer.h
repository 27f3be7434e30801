#pragma once

#include <stdexcept>
#include <string>

#include "engine/json.h"

namespace tarvelon {

/// Records as JSON texts and files; serializer_xml.h has the same for XML. A failure throws.
namespace serializer {

std::string indented_json(const std::string& text);

/// Replaces the file in one step, so that a failure leaves the old one whole.
void write_file(const std::string& file_name, const std::string& text, bool use_encryption);
/// UTF-8, unless a byte-order mark names UTF-16.
std::string read_file(const std::string& file_name, bool use_encryption);

/// On one line when `optimized`, else indented.
template <class T>
std::string to_string_json(const T& obj, bool optimized) {
    return optimized ? ToJson(obj) : indented_json(ToJson(obj));
}

template <class T>
T from_string_json(std::string_view obj) {
    return FromJson<T>(obj);
}

template <class T>
void to_file_json(const T& obj, const std::string& file_name, bool optimized, bool use_encryption) {
    write_file(file_name, to_string_json(obj, optimized), use_encryption);
}

template <class T>
T from_file_json(const std::string& file_name, bool use_encryption) {
    return from_string_json<T>(read_file(file_name, use_encryption));
}

}  // namespace serializer

namespace ObjectCopier {

/// A copy of everything that `source` stores, shared records included.
template <class T>
T Clone([[maybe_unused]] const T& source) {
    if constexpr (detail::RecordOrPointer<T>) {
        return FromJson<T>(ToJson(source));
    } else {
        throw std::invalid_argument("The type must be serializable.");
    }
}

}  // namespace ObjectCopier

/// Names an asset of type `T` without loading it.
template <class T>
struct lazy_load_refeference {
    std::string reference;
    TARVELON_RECORD(reference)
};

}  // namespace tarvelon
