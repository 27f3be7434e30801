#pragma once

#include <string>

#include "engine/interface.h"
#include "engine/task.h"

namespace tarvelon {

/// The store's online services, which the boot starts in the background.
class IOnlineServices : public Interface {
public:
    /// Whether they started.
    virtual Task<bool> Start(std::string environment) = 0;
};

}  // namespace tarvelon
