/*
 * Carries records to XML text and back, and from there to plain files, the resources folder or
 * bundled text assets. The file functions are thin layers: each ends in `to_string_xml` or
 * `from_string_xml`, with `write_file` and `read_file` handling encryption. The type `T` names the
 * root element, so a text has to be read back as the type that wrote it.
 */
#pragma once

#include "engine/log.h"
#include "toolkit/resources.h"
#include "toolkit/serializer.h"
#include "toolkit/xml.h"

/// Records as XML texts and files. A failed write is logged; a failed read throws.
namespace tarvelon::serializer {

inline const std::string ResourcesFolder = "Assets/Resources/";

/// Empty when the record cannot be written.
template <class T>
std::string to_string_xml(const T& obj, bool optimized) {
    try {
        return xml::Print(xml::ElementName(typeid(T)), !optimized, [&](pugi::xml_node root) { xml::Write(root, obj); });
    } catch (const std::exception& failure) {
        log::Error("to_string_xml exception: {}", failure.what());
        return "";
    }
}

template <class T>
T from_string_xml(const std::string& obj) {
    // `T` must be default-constructible, because the parsed values are read into an existing
    // object.
    T value{};
    xml::Parse(obj, xml::ElementName(typeid(T)), [&](pugi::xml_node root) { xml::Read(root, value); });
    return value;
}

template <class T>
std::string to_string(const T& obj, bool optimized) {
    return to_string_xml(obj, optimized);
}

template <class T>
T from_string(const std::string& obj) {
    return from_string_xml<T>(obj);
}

/// False, with the old file left whole, when the record or the file cannot be written.
template <class T>
bool to_file(const T& obj, const std::string& file_name, bool optimized, bool use_encryption) {
    const std::string text = to_string_xml(obj, optimized);
    // Empty text is how `to_string_xml` reports a failure it has already logged; going on would
    // replace a good file with an empty one.
    if (text.empty()) {
        return false;
    }
    try {
        write_file(file_name, text, use_encryption);
        return true;
    } catch (const std::exception& failure) {
        log::Error("to_file, write file exception: {}", failure.what());
        return false;
    }
}

template <class T>
T from_file(const std::string& file_name, bool use_encryption) {
    return from_string_xml<T>(read_file(file_name, use_encryption));
}

template <class T>
bool to_resource(const T& obj, const std::string& file_name, bool optimized, bool use_encryption) {
    // The folder is a relative path, so the result depends on the process's working directory.
    return to_file(obj, ResourcesFolder + file_name, optimized, use_encryption);
}

template <class T>
T from_resource(const std::string& file_name, bool use_encryption) {
    return from_file<T>(ResourcesFolder + file_name, use_encryption);
}

template <class T>
T from_text_asset(const std::string& name_without_extension) {
    // Unlike `from_resource`, this takes a name without extension and goes through the content
    // port, with no decryption step.
    const auto text = resources::LoadText(name_without_extension);
    if (!text) {
        throw std::runtime_error("There is no text asset " + name_without_extension);
    }
    return from_string_xml<T>(*text);
}

}  // namespace tarvelon::serializer
