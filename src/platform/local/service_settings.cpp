/*
 * Dumps a JSON object to compact text on reading and parses that text back on writing; other nodes
 * fail.
 */
#include "platform/local/service_settings.h"

#include <nlohmann/json.hpp>

namespace tarvelon {

void JsonText::ReadJson(const JsonReader& reader) {
    if (!reader.Node().is_object()) {
        reader.Fail("expected an object");
    }
    text = reader.Node().dump();
}

void JsonText::WriteJson(JsonWriter writer) const {
    writer.Node() = Json::parse(text);
}

}  // namespace tarvelon
