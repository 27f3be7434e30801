#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

enum class AdFormat { Rewarded, Interstitial };

/// An advertisement that was paid for.
struct AdImpression {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Format;
    /// In US dollars.
    double Revenue = 0;
};

/// Loads and shows advertisements by unit id. No callback runs inside the call that causes it.
class IMediationService : public Interface {
public:
    /// What happens to the units of one format. Each event gives the unit's id.
    struct Callbacks {
        Event<const std::string&> Loaded;
        Event<const std::string&> LoadFailed;
        Event<const std::string&> Displayed;
        Event<const std::string&> DisplayFailed;
        Event<const std::string&> Clicked;
        Event<const std::string&> RewardReceived;
        Event<const std::string&> Hidden;
        Event<const AdImpression&> RevenuePaid;
    };

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetExtraParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetUnitParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
    /// Raises `Initialized` once.
    virtual void Initialize(const std::vector<std::string>& units) = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    /// Uses up what the unit has loaded. Ends with `Hidden` or with `DisplayFailed`.
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    /// Opens the service's own screen for developers, which shows the state of its units.
    virtual void ShowDebugger() = 0;

    Callbacks& On(AdFormat format) { return format == AdFormat::Rewarded ? _rewarded : _interstitial; }

    Event<> Initialized;

private:
    Callbacks _rewarded;
    Callbacks _interstitial;
};

}  // namespace tarvelon
