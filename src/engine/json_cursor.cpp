/*
 * Walks a parsed JSON document or builds a new one, turning the library's parse errors into
 * JsonError. Parse keeps the document alive only while its visitor runs, and a nested reader
 * refers to its node and its parent, so no reader may be kept beyond its callback. The parent
 * links let Fail name the faulty place. Print works the other way round: it owns the document
 * while writers fill its nodes by reference, then turns it into text.
 */
#include "engine/json_cursor.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/numbers.h"

namespace tarvelon {
namespace {

/// The library copies values recursively, so text nested without limit could exhaust the stack.
constexpr int DeepestNesting = 64;

Json ParseDocument(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // JsonError is no Json::exception, so this throw passes the catch below unchanged.
        return depth <= DeepestNesting ? true : throw JsonError("the text is nested too deeply");
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& failure) {
        throw JsonError(failure.what());
    }
}

}  // namespace

JsonReader::JsonReader(const Json& node, const JsonReader& parent, std::string_view name, std::size_t index)
    : _node(node), _rules(parent._rules), _parent(&parent), _name(name), _index(index) {}

void JsonReader::Parse(std::string_view text, JsonRules rules, const Visitor& read) {
    const Json document = ParseDocument(text);
    read(JsonReader(document, rules));
}

bool JsonReader::IsNull() const {
    return _node.is_null();
}

bool JsonReader::IsString() const {
    return _node.is_string();
}

bool JsonReader::Bool() const {
    if (!_node.is_boolean()) {
        Fail("expected true or false");
    }
    return _node.get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    // 3.0 counts as an integer, 3.5 does not. Number also takes a string such as "NaN", so the
    // node's type is tested first.
    if (!_node.is_number() || std::trunc(Number()) != Number()) {
        Fail("expected an integer");
    }
    // As a double, 9223372036854775807 rounds up to 2^63 and fails the comparison, so whole
    // numbers are also judged by their own type.
    const bool fits = _node.type() == Json::value_t::number_integer || std::abs(Number()) < 0x1p63 ||
                      (_node.is_number_unsigned() && _node.get<std::uint64_t>() <= INT64_MAX);
    // Converting a double beyond the range of int64_t is undefined, so it is not attempted.
    const std::int64_t value = fits ? _node.get<std::int64_t>() : 0;
    if (!fits || value < min || value > max) {
        Fail(fmt::format("expected an integer from {} to {}", min, max));
    }
    return value;
}

double JsonReader::Number() const {
    if (_node.is_number()) {
        return _node.get<double>();
    }
    const auto spelled = IsString() ? ParseNumber<double>(String()) : std::nullopt;
    // Only non-finite numbers may come as strings, the way SetNumber writes them: "Infinity" is
    // read, "1.5" is refused.
    if (!spelled || std::isfinite(*spelled)) {
        Fail("expected a number");
    }
    return *spelled;
}

const std::string& JsonReader::String() const {
    if (!IsString()) {
        Fail("expected a string");
    }
    return _node.get_ref<const std::string&>();
}

void JsonReader::ForEachElement(const Visitor& read) const {
    if (!_node.is_array()) {
        Fail("expected an array");
    }
    for (std::size_t i = 0; i < _node.size(); ++i) {
        read(JsonReader(_node[i], *this, {}, i));
    }
}

void JsonReader::ForEachMember(const Visitor& read) const {
    if (!_node.is_object()) {
        Fail("expected an object");
    }
    for (const auto& [name, value] : _node.get_ref<const Json::object_t&>()) {
        read(JsonReader(value, *this, name, 0));
    }
}

void JsonReader::Fail(std::string_view fault) const {
    throw JsonError(fmt::format("{}: {}", Path(), fault));
}

std::string JsonReader::Path() const {
    if (!_parent) {
        return "$";
    }
    // Builds from the root down: element 2 of a member List gives "$", then ".List", then "[2]".
    return _parent->Path() + (_parent->_node.is_array() ? fmt::format("[{}]", _index) : fmt::format(".{}", _name));
}

std::string JsonWriter::Print(const std::function<void(JsonWriter)>& write) {
    Json document;
    write(JsonWriter(document));
    // Invalid UTF-8 is replaced in the output; the library's default is to throw.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonWriter::SetBool(bool value) const {
    _node = value;
}

void JsonWriter::SetInteger(std::int64_t value) const {
    _node = value;
}

void JsonWriter::SetNumber(double value) const {
    // JSON has no NaN or infinity, and the library would print them as null.
    _node = std::isfinite(value) ? Json(value) : Json(NumberText(value));
}

void JsonWriter::SetNumber(float value) const {
    // Through its text, so that 0.1f is written as 0.1 and not as 0.10000000149.
    SetNumber(*ParseNumber<double>(NumberText(value)));
}

void JsonWriter::SetString(std::string_view value) const {
    _node = value;
}

void JsonWriter::SetArray() const {
    _node = Json::array();
}

void JsonWriter::SetObject() const {
    _node = Json::object();
}

JsonWriter JsonWriter::AddElement() const {
    return JsonWriter(_node.emplace_back());
}

// A repeated name gives the node that is already there, not a second member.
JsonWriter JsonWriter::AddMember(std::string_view name) const {
    return JsonWriter(_node[std::string(name)]);
}

}  // namespace tarvelon
