#pragma once

#include <cstdint>
#include <string>

#include "engine/interface.h"
#include "engine/task.h"

namespace tarvelon {

/// Functions that run on the game's back end. Each takes no argument and gives an integer.
class IRemoteFunctions : public Interface {
public:
    virtual bool Has(const std::string& name) const = 0;
    /// Throws when the call fails.
    virtual Task<std::int64_t> Call(std::string name) = 0;
};

}  // namespace tarvelon
