#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/container.h"
#include "engine/ports/i_analytics_service.h"
#include "engine/ports/i_attribution_service.h"
#include "engine/ports/i_mixer.h"
#include "engine/ports/i_online_services.h"
#include "engine/ports/i_remote_config_service.h"

namespace tarvelon {

class FakeAnalytics final : public IAnalyticsService {
public:
    void SetCollectionEnabled(bool) override {}
    void SetSessionTimeout(std::chrono::seconds) override {}
    void LogEvent(const std::string& name, const EventParameters& values) override;

    std::vector<std::string> names;
    std::map<std::string, EventParameters> lastParameters;
};

class FakeAttribution final : public IAttributionService {
public:
    void Start(const Options&, Listener listener) override { listener(attribution); }
    void EndFirstSessionDelay() override { isDelaying = false; }
    void SetGlobalParameter(const std::string& name, const std::string& value) override { globals[name] = value; }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }

    std::optional<Attribution> attribution;
    bool isDelaying = true;
    std::map<std::string, std::string> globals;
    /// Each as "token name=value name=value".
    std::vector<std::string> events;
    std::vector<AdRevenue> revenues;
};

/// Answers at once.
class FakeRemoteConfig final : public IRemoteConfigService {
public:
    Task<std::optional<RemoteValues>> Fetch(std::chrono::milliseconds) override { co_return values; }

    RemoteValues values;
};

class FakeOnlineServices final : public IOnlineServices {
public:
    Task<bool> Start(std::string) override { co_return true; }
};

/// Has every sound but the `missing` ones, each `ClipSeconds` long on the engine's clock.
class FakeMixer final : public IMixer {
public:
    static constexpr float ClipSeconds = 1;

    std::shared_ptr<const IAudioClip> Load(std::string_view soundId) override;
    std::unique_ptr<IAudioSource> CreateSource() override;

    /// The ids that can be heard now.
    std::multiset<std::string> Audible() const;

    std::set<std::string, std::less<>> missing;
    /// As a sound card's buffer makes it: a clip is heard this long after it is played, and ends as much later.
    double startsLate = 0;
    std::vector<std::string> loaded;
    std::vector<std::string> played;

private:
    class Source;

    /// Shared with each source, because the engine may keep one longer than a fixture keeps the mixer.
    std::shared_ptr<std::set<const Source*>> _sources = std::make_shared<std::set<const Source*>>();
};

/// The outside services that the rules can reach.
struct FakeServices {
    void BindTo(Container& ports);

    FakeAnalytics analytics;
    FakeAttribution attribution;
    FakeRemoteConfig remoteConfig;
    FakeOnlineServices online;
    FakeMixer mixer;
};

}  // namespace tarvelon
