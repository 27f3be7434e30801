#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/interface.h"

namespace tarvelon {

/// Where an install came from.
struct Attribution {
    std::string Network;
    std::string Campaign;
    /// JSON text that a social network attaches to the installs that it brings.
    std::string InstallReferrer;
    std::string ClickLabel;
};

struct AttributionEvent {
    std::string Token;
    std::vector<std::pair<std::string, std::string>> Parameters;

    bool operator==(const AttributionEvent&) const = default;
};

struct AdRevenue {
    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string AdUnit;
    std::string Placement;
    int Impressions = 0;
};

/// Tells where the install came from, and records events by token with the global parameters of the moment.
class IAttributionService : public Interface {
public:
    struct Options {
        std::string AppToken;
        bool Production = true;
        /// Holds the events of the app's first run back until `EndFirstSessionDelay`.
        bool DelayFirstSession = false;
    };
    using Listener = std::function<void(const std::optional<Attribution>&)>;

    /// `listener` is told the present attribution and every later one.
    virtual void Start(const Options& options, Listener listener) = 0;
    virtual void EndFirstSessionDelay() = 0;

    virtual void SetGlobalParameter(const std::string& name, const std::string& value) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace tarvelon
