#pragma once

#include <string>

#include "engine/record.h"

namespace tarvelon {

struct ServerTimeConfig {
    /// Attempts a fetch; there is always at least one.
    int RetryCount = 1;
    std::string Url;

    TARVELON_RECORD(RetryCount, Url)
};

}  // namespace tarvelon
