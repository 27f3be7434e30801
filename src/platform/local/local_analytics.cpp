/*
 * Turns analytics calls into journal lines and works out from the gaps between events where a
 * session begins.
 */
#include "platform/local/local_analytics.h"

namespace tarvelon {

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (!_enabled) {
        return;
    }
    const DateTime now = _device.UtcNow();
    // With a timeout of 1800 s, a gap of 1800 s continues the session and 1801 s opens another.
    if (!_lastEvent || now - *_lastEvent > _sessionTimeout) {
        _journal.Append("analytics", "session_start");
    }
    _lastEvent = now;
    _journal.Append("analytics", name, parameters);
}

Task<bool> LocalOnlineServices::Start(std::string environment) {
    _journal.Append("online", "start", {{"environment", environment}});
    co_return true;
}

}  // namespace tarvelon
