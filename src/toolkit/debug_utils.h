#pragma once

#include <functional>
#include <string>

/// Named stopwatches on the device's clock, for a developer who wants a quick figure.
namespace tarvelon::DebugUtils {

/// Throws `std::invalid_argument` when the name is running.
void StartTimer(const std::string& timerName);
/// Milliseconds since the start, or -1 when the name is not running.
double StopTimer(const std::string& timerName);
/// The time that the logging takes does not count in the other timers.
void StopAndLogTimer(const std::string& timerName);
void StopAndLogAllTimers();
void LogActionInterationsTime(const std::function<void()>& action, int iterations, const std::string& timerName);

}  // namespace tarvelon::DebugUtils
