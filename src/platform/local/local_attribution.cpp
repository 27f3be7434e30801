/*
 * Tags events with the global parameters and passes them to the journal, or holds them in memory
 * while `_isHolding` is set. `Start` reports the install and lifts the hold, unless a delay is
 * asked for and no earlier run has ended it. `EndFirstSessionDelay` then lifts it and saves a key,
 * so that later runs do not wait.
 */
#include "platform/local/local_attribution.h"

#include <utility>

#include "engine/saved_record.h"

namespace tarvelon {
namespace {

constexpr std::string_view Service = "attribution";
constexpr std::string_view FirstSessionOverKey = "AttributionFirstSessionOver";
constexpr std::size_t MostHeldEvents = 1000;

}  // namespace

void LocalAttribution::Start(const Options& options, Listener listener) {
    Track("start", {{"environment", options.Production ? "production" : "test"},
                    {"network", _install.Network},
                    {"campaign", _install.Campaign}});
    // The "start" event above is tracked before this, so it lands behind the events that were held
    // earlier.
    if (!options.DelayFirstSession || _preferences.HasKey(FirstSessionOverKey)) {
        Release();
    }
    listener(_install);
}

void LocalAttribution::EndFirstSessionDelay() {
    if (!_preferences.HasKey(FirstSessionOverKey)) {
        SaveInt(_preferences, FirstSessionOverKey, 1);
    }
    Release();
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    Track(event.Token, {event.Parameters.begin(), event.Parameters.end()});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Track("ad_revenue", {{"source", revenue.Source},
                         {"revenue", revenue.Revenue},
                         {"currency", revenue.Currency},
                         {"network", revenue.Network},
                         {"unit", revenue.AdUnit},
                         {"placement", revenue.Placement},
                         {"impressions", static_cast<double>(revenue.Impressions)}});
}

void LocalAttribution::Track(const std::string& name, EventParameters parameters) {
    // The globals are added as they stand now; one that is set later does not reach events already
    // held.
    parameters.insert(parameters.end(), _globals.begin(), _globals.end());
    if (!_isHolding) {
        // The journal stamps the time as it writes, so a held event bears the time of its release.
        _journal.Append(Service, name, parameters);
    } else if (_held.size() < MostHeldEvents) {
        _held.emplace_back(name, std::move(parameters));
    }
}

void LocalAttribution::Release() {
    _isHolding = false;
    // The exchange leaves `_held` empty, so a second release writes nothing twice.
    for (const auto& [name, parameters] : std::exchange(_held, {})) {
        _journal.Append(Service, name, parameters);
    }
}

}  // namespace tarvelon
