#pragma once

#include <string>
#include <vector>

#include "engine/lookup.h"
#include "engine/record.h"

namespace tarvelon {

inline constexpr float DefaultInterstitialCooldown = 120;

/// The installs that may be shown interstitials, by where they came from.
struct AttributionConfig {
    struct NetworkConfig {
        std::string network = "unknown";
        double cooldown = DefaultInterstitialCooldown;
        std::vector<std::string> campaigns;
        TARVELON_RECORD(network, cooldown, campaigns)
    };

    std::vector<NetworkConfig> sources;
    TARVELON_RECORD(sources)

    /// The first source of that network that lists the campaign, or null.
    const NetworkConfig* Match(const std::string& network, const std::string& campaign) const {
        for (const NetworkConfig& source : sources) {
            if (source.network == network && Contains(source.campaigns, campaign)) {
                return &source;
            }
        }
        return nullptr;
    }
};

}  // namespace tarvelon
