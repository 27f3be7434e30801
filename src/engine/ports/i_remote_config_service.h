#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/interface.h"
#include "engine/task.h"

namespace tarvelon {

/// Values travel as text ("true", "300", "1.5"); whoever reads one converts it.
using RemoteValues = std::map<std::string, std::string>;

/// The source of settings that can change without a new build.
class IRemoteConfigService : public Interface {
public:
    /// Always asks anew. Gives nothing when there is no usable answer within `timeout`.
    virtual Task<std::optional<RemoteValues>> Fetch(std::chrono::milliseconds timeout) = 0;
};

}  // namespace tarvelon
