/*
 * Declares two services that do their work by writing journal lines, the first of which also
 * tracks sessions.
 */
#pragma once

#include <optional>

#include "engine/ports/i_analytics_service.h"
#include "engine/ports/i_online_services.h"
#include "platform/local/journal.h"

namespace tarvelon {

/// Writes analytics events into the journal, each session opened by "session_start".
class LocalAnalytics final : public IAnalyticsService {
public:
    LocalAnalytics(Journal journal, const IDevice& device) : _journal(std::move(journal)), _device(device) {}

    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void SetSessionTimeout(std::chrono::seconds timeout) override { _sessionTimeout = timeout; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    Journal _journal;
    const IDevice& _device;
    // Off until switched on; events logged before that are dropped, not held back.
    bool _enabled = false;
    // While this is zero, any forward step of the clock between two events opens a new session.
    std::chrono::seconds _sessionTimeout{};
    // Time of the last event that passed the switch; empty before the first one, which therefore
    // opens a session.
    std::optional<DateTime> _lastEvent;
};

/// Notes each start in the journal.
class LocalOnlineServices final : public IOnlineServices {
public:
    explicit LocalOnlineServices(Journal journal) : _journal(std::move(journal)) {}

    Task<bool> Start(std::string environment) override;

private:
    Journal _journal;
};

}  // namespace tarvelon
