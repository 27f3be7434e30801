#pragma once

#include <chrono>
#include <cstdint>

#include "engine/date_time.h"
#include "engine/ports/i_remote_config_service.h"

/// The start of the game's back end: analytics and the remote configuration.
namespace tarvelon::backend {

/// Always ends, also without a network.
Task<> initialize(std::chrono::seconds timeout_duration, RemoteValues defaults);
/// `initialize` with the snapshot's defaults, followed by the snapshot itself and the analytics queue.
Task<> initialize_with_snapshot();
bool is_initialized();

inline DateTime database_timestamp_to_datetime(std::int64_t timestamp_in_milliseconds) {
    return DateTime(std::chrono::milliseconds(timestamp_in_milliseconds));
}

}  // namespace tarvelon::backend
