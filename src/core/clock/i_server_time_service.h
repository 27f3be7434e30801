#pragma once

#include "engine/date_time.h"
#include "engine/interface.h"
#include "engine/task.h"

namespace tarvelon {

/// Asks somebody who knows the time better than the device does.
class IServerTimeService : public Interface {
public:
    /// Throws `std::runtime_error` when the time cannot be had.
    virtual Task<DateTime> GetServerTimeUtcAsync() = 0;
};

}  // namespace tarvelon
