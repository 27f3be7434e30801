#pragma once

#include <string>

#include "engine/json_cursor.h"

namespace tarvelon {

/// A model's reference to a picture or a template: its path below content/, which is also its JSON form. The view
/// layer loads it.
struct AssetMapping {
    std::string Reference;

    bool IsNone() const { return Reference.empty(); }
    /// Ships with the game, and so needs no download.
    bool IsDirect() const { return !IsNone() && !Reference.starts_with("bundles/"); }

    void ReadJson(const JsonReader& reader) { Reference = reader.String(); }
    void WriteJson(JsonWriter writer) const { writer.SetString(Reference); }

    bool operator==(const AssetMapping&) const = default;
};

using SpriteAssetMapping = AssetMapping;
using PrefabAssetMapping = AssetMapping;

}  // namespace tarvelon
