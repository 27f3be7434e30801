/*
 * Turns weighted records into concrete rewards. Pick chooses a record, DrawAmount rolls its range
 * into a value, and Draw joins the two with a special case for shields. Evaluate draws once,
 * EvaluateSet draws repeatedly while filtering out what the set already holds, and
 * EvaluateWithIndex goes to Pick directly because it needs the record's position too.
 */
#include "core/rewards/reward_template.h"

#include <algorithm>
#include <cmath>

#include "engine/json_cursor.h"
#include "toolkit/weighted_pick.h"

namespace tarvelon {
namespace {

using TemplateRecord = RewardTemplate::RewardTemplateRecord;
using TemplateRecords = std::vector<TemplateRecord>;

// When the weighted pick settles on no record, the first one is used with index 0. An empty list
// gives a default record, also with index 0, so the index alone does not prove that a record
// exists.
std::pair<TemplateRecord, int> Pick(const TemplateRecords& records) {
    const auto picked = WeightedPick(records, &TemplateRecord::RandomWeight);
    if (picked != records.end()) {
        return {*picked, static_cast<int>(picked - records.begin())};
    }
    return {records.empty() ? TemplateRecord() : records.front(), 0};
}

RewardInfo DrawAmount(const TemplateRecord& record, double incomePerSecond, float factor) {
    const float drawn = record.ValueRange.Evaluate();
    const bool isPrayers = record.RewardType == Reward::InGameCurrency;
    // With an income of 10, a draw of 30 and a factor of 2, prayers come to 600 and keep any
    // fraction. Other kinds are rounded after the factor: 3.3 times 2 is 6.6 and gives 7.
    return {record.RewardType, isPrayers ? factor * incomePerSecond * drawn : std::nearbyint(drawn * factor),
            record.ItemId};
}

RewardInfo Draw(const TemplateRecords& records, double incomePerSecond, float factor) {
    RewardInfo reward = DrawAmount(Pick(records).first, incomePerSecond, factor);
    // A shield is a single item, so whatever the range and factor gave is overwritten.
    if (reward.RewardType == Reward::Shield) {
        reward.RewardValue = 1;
    }
    return reward;
}

// The list is taken by value because it is thinned out here, and the template's own records must
// stay whole. Both kind and item id have to match, so two different items of one kind can share a
// set.
TemplateRecords NotYetDrawn(TemplateRecords records, const RewardSet& set) {
    std::erase_if(records, [&](const TemplateRecord& record) {
        return std::ranges::any_of(set.Rewards, [&](const RewardInfo& drawn) {
            return drawn.RewardType == record.RewardType && drawn.RewardItemId == record.ItemId;
        });
    });
    return records;
}

}  // namespace

void RewardTemplate::RewardTemplateRecord::AfterRead(const JsonReader& reader) const {
    if (RandomWeight < 0) {
        reader.Fail("RandomWeight must not be negative");
    }
}

RewardInfo RewardTemplate::Evaluate(double currentIncomePerSecond, float factor) const {
    return Draw(AvailableRewardTypes, currentIncomePerSecond, factor);
}

RewardSet RewardTemplate::EvaluateSet(double currentIncomePerSecond, float factor) const {
    // The slots exist before anything is drawn, and the loop overwrites them in order. A count of
    // 0 or below still makes one.
    RewardSet set{std::vector<RewardInfo>(std::max(RewardsCount, 1))};
    for (RewardInfo& slot : set.Rewards) {
        const bool avoidsRepeats = set.First().RewardType != Reward::Empty;
        const auto candidates = avoidsRepeats ? NotYetDrawn(AvailableRewardTypes, set) : TemplateRecords();
        // An empty candidate list means either that no filter applies yet or that the records have
        // run out; both fall back to the full list. With two different records and three slots,
        // the third reward is a repeat.
        slot = Draw(candidates.empty() ? AvailableRewardTypes : candidates, currentIncomePerSecond, factor);
    }
    return set;
}

std::pair<RewardInfo, int> RewardTemplate::EvaluateWithIndex(double currentIncomePerSecond) const {
    const auto [record, index] = Pick(AvailableRewardTypes);
    return {DrawAmount(record, currentIncomePerSecond, 1), index};
}

}  // namespace tarvelon
