/*
 * Starts the online services and keeps a failure from reaching the caller. Both ways in share
 * TryStart, which logs an exception and turns it into false. One lets the caller wait, the other
 * hands the work to the shared coroutine runner and reports through a callback.
 */
#include "services/vendor_services.h"

#include "engine/engine.h"
#include "engine/ports/i_online_services.h"
#include "toolkit/coroutines.h"
#include "toolkit/debug.h"

namespace tarvelon::vendor_services {
namespace {

struct State {
    bool initialized = false;
};

Task<bool> TryStart() {
    // A local of the coroutine, so the text stays alive until the start has ended.
    const std::string environment = "production";
    try {
        co_await engine::Port<IOnlineServices>().Start(environment);
        co_return true;
    } catch (const std::exception& failure) {
        log::Exception(failure);
        co_return false;
    }
}

Task<> StartAndReport(std::function<void(bool)> on_result) {
    const bool completed = co_await TryStart();
    // Called after failure as well as success. It must hold a function, since calling an empty one
    // throws.
    on_result(completed);
}

}  // namespace

bool is_initialized() {
    return engine::Singleton<State>().initialized;
}

Task<> initialize_and_wait() {
    debug::yellow_log("ONLINE SERVICES: starting");
    co_await TryStart();
    debug::yellow_log("ONLINE SERVICES: start finished");
    // Set without looking at the result, so code that waits for it goes on after a failed start
    // too.
    engine::Singleton<State>().initialized = true;
}

void initialize(std::function<void(bool)> on_result) {
    coroutines::instance().execute(StartAndReport(std::move(on_result)));
}

}  // namespace tarvelon::vendor_services
