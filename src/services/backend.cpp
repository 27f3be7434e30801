/*
 * Starts analytics and the remote configuration in a fixed order. The config's built-in values go
 * in as defaults, the remote configuration starts with them, and only after that is the config
 * read back and the analytics queue opened.
 */
#include "services/backend.h"

#include "engine/ports/i_analytics_service.h"
#include "services/analytics.h"
#include "services/context.h"
#include "services/remote_config.h"
#include "toolkit/debug.h"
#include "toolkit/utilities.h"

namespace tarvelon::backend {
namespace {

constexpr std::chrono::seconds SessionTimeout = std::chrono::hours(1);

}  // namespace

// Not a coroutine: the service settings are applied during the call, before the returned task is
// awaited.
Task<> initialize(std::chrono::seconds timeout_duration, RemoteValues defaults) {
    auto& service = engine::Port<IAnalyticsService>();
    service.SetCollectionEnabled(helpers::is_valid_store());
    service.SetSessionTimeout(timeout_duration);
    return remote_config::yield_initialize(std::move(defaults));
}

Task<> initialize_with_snapshot() {
    config& snapshot = context::current().m_config;
    RemoteValues defaults;
    snapshot.add_defaults(defaults);
    const Task<> start = initialize(SessionTimeout, std::move(defaults));
    co_await start;
    snapshot.initialize();
    analytics::initialize();
    debug::yellow_log("BACKEND: OK!");
    debug::yellow_log("ANALYTICS: OK!");
}

// Speaks for the remote configuration alone; the snapshot has its own flag.
bool is_initialized() {
    return remote_config::is_ready();
}

}  // namespace tarvelon::backend
