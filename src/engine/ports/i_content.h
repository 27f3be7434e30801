#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/interface.h"

namespace tarvelon {

/// The files that come with the game, by their paths below content/.
class IContent : public Interface {
public:
    virtual std::optional<std::string> Read(std::string_view path) const = 0;

    /// The paths of all files below `folder`, at any depth, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace tarvelon
