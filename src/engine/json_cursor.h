#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvelon {

using Json = nlohmann::ordered_json;

/// Says where in the text the fault is: "$.Upgrades[2].MaxLevel: expected an integer".
class JsonError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class JsonRules {
    Lenient,  ///< Saves and replies: unknown members are ignored, and a null keeps the default.
    Strict,   ///< Content: an unknown member or enumeration value is a fault.
};

/// A place in a parsed document. It keeps the JSON library, which is slow to compile, out of everyone's headers.
/// Every accessor throws `JsonError` when the value is of another type.
class JsonReader {
public:
    using Visitor = std::function<void(const JsonReader&)>;

    explicit JsonReader(const Json& root, JsonRules rules = JsonRules::Lenient) : _node(root), _rules(rules) {}

    static void Parse(std::string_view text, JsonRules rules, const Visitor& read);

    const Json& Node() const { return _node; }
    bool IsStrict() const { return _rules == JsonRules::Strict; }
    bool IsNull() const;
    bool IsString() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    const std::string& String() const;

    /// The member's name, for a reader that `ForEachMember` handed out.
    std::string_view Name() const { return _name; }

    void ForEachElement(const Visitor& read) const;
    void ForEachMember(const Visitor& read) const;

    [[noreturn]] void Fail(std::string_view fault) const;

private:
    JsonReader(const Json& node, const JsonReader& parent, std::string_view name, std::size_t index);

    std::string Path() const;

    const Json& _node;
    JsonRules _rules;
    const JsonReader* _parent = nullptr;
    std::string_view _name;
    std::size_t _index = 0;
};

/// A place in a document that is being built. A child is valid until the next one is asked for.
class JsonWriter {
public:
    explicit JsonWriter(Json& node) : _node(node) {}

    static std::string Print(const std::function<void(JsonWriter)>& write);

    Json& Node() const { return _node; }

    void SetBool(bool value) const;
    void SetInteger(std::int64_t value) const;
    void SetNumber(double value) const;
    void SetNumber(float value) const;
    void SetString(std::string_view value) const;
    void SetArray() const;
    void SetObject() const;

    JsonWriter AddElement() const;
    JsonWriter AddMember(std::string_view name) const;

private:
    Json& _node;
};

}  // namespace tarvelon
