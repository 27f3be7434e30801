/*
 * Keeps start times by name in one map held by an engine singleton. StartTimer adds an entry and
 * StopTimer takes it out, so a stopped name can be started again; the logging functions build on
 * these two.
 */
#include "toolkit/debug_utils.h"

#include <map>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"
#include "toolkit/utilities.h"

namespace tarvelon::DebugUtils {
namespace {

struct StartTimes : std::map<std::string, DateTime> {};

StartTimes& Running() {
    return engine::Singleton<StartTimes>();
}

}  // namespace

void StartTimer(const std::string& timerName) {
    if (!Running().emplace(timerName, time::now()).second) {
        throw std::invalid_argument("The timer " + timerName + " is already running");
    }
}

double StopTimer(const std::string& timerName) {
    const auto timer = Running().extract(timerName);
    // A quarter of a second gives 250.
    return timer ? ToSeconds(time::now() - timer.mapped()) * 1000 : -1;
}

void StopAndLogTimer(const std::string& timerName) {
    const DateTime stopped = time::now();
    log::Info("Timer {}:{:.8f}", timerName, StopTimer(timerName));
    // If the logging took 2 ms, the start of every timer still running moves 2 ms later, so their
    // figures leave it out.
    const Ticks spent = time::now() - stopped;
    for (auto& [name, start] : Running()) {
        start += spent;
    }
}

void StopAndLogAllTimers() {
    // Walks a copy, because StopAndLogTimer removes entries from the real map. Just the names are
    // used from the copy, as its start times are not moved along.
    for (const auto& [name, start] : StartTimes(Running())) {
        StopAndLogTimer(name);
    }
}

void LogActionInterationsTime(const std::function<void()>& action, int iterations, const std::string& timerName) {
    StartTimer(timerName);
    for (int i = 0; i < iterations; ++i) {
        action();
    }
    // The figure is the total for all iterations, not the time of one.
    StopAndLogTimer(timerName);
}

}  // namespace tarvelon::DebugUtils
