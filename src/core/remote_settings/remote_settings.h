#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/remote_settings/cooldowns.h"

namespace tarvelon {

/// The balance and feature switches that can change without a new build. Each keeps the value given here unless the
/// server sends another.
struct RemoteSettings {
    double GlobalUpgradesCostsFactor = 1;
    bool EnableInterstitials = false;
    std::string InterstitialsAttributionFilter;
    std::string ExperimentName = "none";
    std::string ExperimentGroup = "none";
    std::int64_t BalancesGroup = 0;
    std::int64_t CollectiblesBalancesGroup = 0;
    std::int64_t CharacterRewardsBalancesGroup = 0;
    /// Negative leaves it to the game model.
    std::int64_t StartEventsChapterIndex = -1;
    bool UseDelayedChapters = true;
    bool UseDelayedUpgrades = true;
    bool AllowMultCampaigns = true;
    bool UseDelayedCharacterUpgrades = false;
    bool UseShieldsFeatureImprovement = true;
    bool UseCollectiblesFeatureImprovement = true;
    bool UseRewardsForUnlockingChapters = true;
};

namespace remote_settings {

/// This run's settings. Only their provider writes them.
RemoteSettings& Current();

/// Null, which means no delays, until the remote configuration is ready and while its text cannot be read.
const UpgradesCooldownsConfig* UpgradesCooldowns();
const ChapterCooldownsConfig* ChapterCooldowns();

/// What a balances group plays with: groups count from 1, and one without an alternative gets null.
template <class Model>
const Model* Alternative(const std::vector<Model>& alternatives, std::int64_t group) {
    return group >= 1 && group <= std::ssize(alternatives) ? &alternatives[group - 1] : nullptr;
}

}  // namespace remote_settings
}  // namespace tarvelon
