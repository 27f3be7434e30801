#pragma once

#include <functional>
#include <string>

#include "engine/interface.h"

namespace tarvelon {

/// The placement of an interstitial before a change of world or chapter.
inline const std::string LocationChangePlacement = "location-change";

/// Decides whether an interstitial advertisement may interrupt the game.
class IAdsService : public Interface {
public:
    virtual bool IsAdsReady() const = 0;
    virtual bool IsAdsPlaying() const = 0;

    /// True when an interstitial was started. `onFinished`, which may be empty, is told once whether one was shown:
    /// inside this call when none is due.
    virtual bool ShowInterstitial(const std::string& placement, std::function<void(bool)> onFinished) = 0;
};

}  // namespace tarvelon
