/*
 * Turns an event model's tables and templates into concrete scores and prizes. A score is looked
 * up afresh on each call, while both prize generators go through one draw helper. The caller has
 * to keep the sets it gets, since a second call evaluates the templates again.
 */
#include "core/events/tarvelon_event_model.h"

#include "core/shields/i_shields_service.h"
#include "core/state/tarvelon_event_state.h"
#include "engine/log.h"
#include "engine/lookup.h"

namespace tarvelon {
namespace {

/// Prizes are drawn when the event starts, before its world has any income.
RewardSet DrawPrize(const RewardTemplate& prize, const std::string& shieldId = {}) {
    RewardSet set = prize.EvaluateSet(0, 1);
    if (!shieldId.empty()) {
        // The shield takes the first prize's place, or is the whole prize where the draw gave nothing.
        const RewardInfo shield{Reward::Shield, 1, shieldId};
        if (set.Rewards.empty()) {
            set.Rewards.push_back(shield);
        } else {
            set.Rewards.front() = shield;
        }
    }
    return set;
}

}  // namespace

int TarvelonEventModel::GetRewardScore(std::string_view upgradeId, int range) const {
    const auto* const table = FindBy(ScoresPerUpgradeThresholds, &EventUpgradeThresholdsScores::UpgradeId, upgradeId);
    if (!table) {
        log::Error("Event score thresholds wasn't set for upgrade {}", upgradeId);
        return 0;
    }
    // With ReachScore {5, 10}, range 1 gives 10, while range 2 has no item and gives 0 without an
    // error.
    const int* const score = ItemAt(table->ReachScore, range);
    return score ? *score : 0;
}

std::vector<ScoreRewardState> TarvelonEventModel::GenerateScoreRewards() const {
    std::vector<ScoreRewardState> stages;
    for (const ScoreRewardInfo& stage : ScoreRewards) {
        stages.push_back({stage.TargetScore, DrawPrize(stage.RewardTemplate)});
    }
    return stages;
}

std::vector<RewardSet> TarvelonEventModel::GenerateFirstPlacesRewards(IShieldsService& shields) const {
    // An empty id makes DrawPrize leave the set as drawn, so a place whose flag is off goes
    // without this shield.
    const auto [firstShield, secondShield] = shields.GetTwoRandomLockedShieldIds();
    return {DrawPrize(FirstPlaceRewardsTemplate, FirstRewardShouldContainShield ? firstShield : ""),
            DrawPrize(SecondPlaceRewardsTemplate, SecondRewardShouldContainShield ? secondShield : ""),
            DrawPrize(ThirdPlaceRewardsTemplate)};
}

}  // namespace tarvelon
