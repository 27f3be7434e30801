#pragma once

#include <fmt/core.h>

#include "engine/json.h"
#include "engine/ports/i_content.h"

namespace tarvelon {

/// Names the file, the JSON path and the fault: "models/game.json: $.AbsenceTiers[1].Factor: unknown key".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view path, std::string_view fault) : runtime_error(fmt::format("{}: {}", path, fault)) {}
};

/// Reads one authored file strictly. Throws `ContentError`.
template <class Model>
Model ReadModelFile(const IContent& files, std::string_view path) {
    const auto text = files.Read(path);
    if (!text) {
        throw ContentError(path, "the file is missing");
    }
    try {
        return FromJson<Model>(*text, JsonRules::Strict);
    } catch (const JsonError& failure) {
        throw ContentError(path, failure.what());
    }
}

}  // namespace tarvelon
