#pragma once

#include <string_view>

#include "core/rewards/reward_template.h"

namespace tarvelon {

class IShieldsService;
struct ScoreRewardState;

/// What makes a world a timed event: how long it runs, how score is earned and what it pays.
struct TarvelonEventModel {
    struct EventUpgradeThresholdsScores {
        std::string UpgradeId;
        /// For completing each of the upgrade's progress ranges.
        std::vector<int> ReachScore;
        TARVELON_RECORD(UpgradeId, ReachScore)
    };

    struct ScoreRewardInfo {
        int TargetScore = 0;
        tarvelon::RewardTemplate RewardTemplate;
        TARVELON_RECORD(TargetScore, RewardTemplate)
    };

    double EventDurationSeconds = 0;
    /// The scale of the rivals' scores.
    int MaxScore = 1000;
    int CompetitorsCount = 20;
    std::string IconReference;
    std::string PreviewReference;
    std::string ScoreItemReference;
    std::vector<EventUpgradeThresholdsScores> ScoresPerUpgradeThresholds;
    std::vector<ScoreRewardInfo> ScoreRewards;
    RewardTemplate FirstPlaceRewardsTemplate;
    RewardTemplate SecondPlaceRewardsTemplate;
    RewardTemplate ThirdPlaceRewardsTemplate;
    bool FirstRewardShouldContainShield = true;
    bool SecondRewardShouldContainShield = true;
    TARVELON_RECORD(EventDurationSeconds, MaxScore, CompetitorsCount, IconReference, PreviewReference,
                    ScoreItemReference, ScoresPerUpgradeThresholds, ScoreRewards, FirstPlaceRewardsTemplate,
                    SecondPlaceRewardsTemplate, ThirdPlaceRewardsTemplate, FirstRewardShouldContainShield,
                    SecondRewardShouldContainShield)

    /// 0 past the table's end. An upgrade without a table is logged.
    int GetRewardScore(std::string_view upgradeId, int range) const;
    std::vector<ScoreRewardState> GenerateScoreRewards() const;
    /// The prizes of places 1 to 3. The first two open with a shield that the player lacks, while any is left.
    std::vector<RewardSet> GenerateFirstPlacesRewards(IShieldsService& shields) const;
};

}  // namespace tarvelon
