#pragma once

#include <utility>

#include "core/rewards/reward_set.h"
#include "toolkit/ranges.h"

namespace tarvelon {

class JsonReader;

/// A recipe that draws rewards from weighted records. Prayers are drawn as seconds of income, so that one recipe is
/// worth having in every chapter; everything else as a whole number.
struct RewardTemplate {
    struct RewardTemplateRecord {
        Reward RewardType = Reward::Empty;
        int RandomWeight = 0;
        std::string ItemId;
        FloatRange ValueRange;
        TARVELON_RECORD(RewardType, RandomWeight, ItemId, ValueRange)

        void AfterRead(const JsonReader& reader) const;
    };

    int RewardsCount = 1;
    std::vector<RewardTemplateRecord> AvailableRewardTypes;
    TARVELON_RECORD(RewardsCount, AvailableRewardTypes)

    RewardInfo Evaluate(double currentIncomePerSecond, float factor) const;
    /// At least one reward. A kind and item come twice only when the records have run out.
    RewardSet EvaluateSet(double currentIncomePerSecond, float factor) const;
    /// Also tells which record won.
    std::pair<RewardInfo, int> EvaluateWithIndex(double currentIncomePerSecond) const;
};

}  // namespace tarvelon
