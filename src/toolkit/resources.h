#pragma once

#include <optional>
#include <string>

/// The older layer names the files that come with the game without their extensions.
namespace tarvelon::resources {

std::optional<std::string> LoadText(const std::string& nameWithoutExtension);

}  // namespace tarvelon::resources
