#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/interface.h"

namespace tarvelon {

/// In the order in which they are recorded.
using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

/// Records named events. Recording never fails for the caller.
class IAnalyticsService : public Interface {
public:
    /// Nothing is recorded until this is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// An event that follows a silence of this length begins a new session.
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace tarvelon
