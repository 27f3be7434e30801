#pragma once

#include <map>

#include "engine/ports/i_attribution_service.h"
#include "engine/ports/i_preferences.h"
#include "platform/local/journal.h"

namespace tarvelon {

/// Reports the install that the settings describe, and writes events into the journal. Events wait in memory until the
/// service has started and, in the app's first run, until they are released.
class LocalAttribution final : public IAttributionService {
public:
    LocalAttribution(Journal journal, IPreferences& preferences, Attribution install)
        : _journal(std::move(journal)), _preferences(preferences), _install(std::move(install)) {}

    void Start(const Options& options, Listener listener) override;
    void EndFirstSessionDelay() override;
    void SetGlobalParameter(const std::string& name, const std::string& value) override { _globals[name] = value; }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    void Track(const std::string& name, EventParameters parameters);
    void Release();

    Journal _journal;
    IPreferences& _preferences;
    Attribution _install;
    std::map<std::string, std::string> _globals;
    bool _isHolding = true;
    std::vector<std::pair<std::string, EventParameters>> _held;
};

}  // namespace tarvelon
