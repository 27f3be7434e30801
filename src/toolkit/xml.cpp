/*
 * Holds the parts of the XML conversion that do not depend on a record's type. `Print` and `Parse`
 * own the document and lend its root element to a callback, which must not keep the node, since
 * the document dies with the call.
 */
#include "toolkit/xml.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace tarvelon::xml {

std::string ElementName(const std::type_info& type) {
    if (type == typeid(std::string)) {
        return "string";
    }
    // The demangler allocates with `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = full.get();
    // Template arguments go first, because they may hold colons of their own: `a::Box<b::Item>`
    // becomes `a::Box`, then `Box`. A name without colons, such as `int`, stays whole, since `npos
    // + 1` is 0.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.find_last_of(": ") + 1));
}

void WriteText(pugi::xml_node element, const std::string& text) {
    // The parameter is unsigned because a signed `char` would make UTF-8 bytes from 0x80 up
    // negative, and so forbidden.
    const auto isForbidden = [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; };
    if (std::ranges::any_of(text, isForbidden)) {
        throw std::runtime_error(element.path() + " holds a character that XML cannot carry");
    }
    element.text() = text.c_str();
}

std::string Print(const std::string& rootName, bool indented, const std::function<void(pugi::xml_node)>& write) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // The format has always named this encoding, whatever the bytes are; `Parse` does not believe it.
    declaration.append_attribute("encoding") = "utf-16";
    write(document.append_child(rootName.c_str()));
    std::ostringstream text;
    document.save(text, "  ", indented ? pugi::format_indent : pugi::format_raw);
    return text.str();
}

void Parse(const std::string& text, const std::string& rootName, const std::function<void(pugi::xml_node)>& read) {
    pugi::xml_document document;
    // The extra flag keeps blanks that are an element's only content, so a string of spaces
    // survives the round trip.
    const auto result = document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        throw std::runtime_error(result.description());
    }
    if (document.document_element().name() != rootName) {
        throw std::runtime_error("The document is no " + rootName);
    }
    read(document.document_element());
}

}  // namespace tarvelon::xml
