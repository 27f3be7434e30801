/*
 * Scales a single reward and writes it as JSON.
 */
#include "core/rewards/reward_info.h"

#include <algorithm>
#include <cmath>

#include "engine/json.h"

namespace tarvelon {
namespace {

bool IsAboutOne(float factor) {
    // The tolerance grows with factors above 1 and is fixed below that: 1.0000005 counts as one,
    // 1.00001 does not.
    return std::abs(1 - factor) < 1e-6f * std::max(std::abs(factor), 1.0f);
}

}  // namespace

const RewardInfo RewardInfo::Empty;

RewardInfo RewardInfo::Scale(float factor) const {
    if (RewardType == Reward::Shield || IsAboutOne(factor)) {
        return *this;
    }
    // Only the amount changes; a booster worth 2 scaled by 1.5 becomes 3 of the same item.
    return {RewardType, RewardValue * factor, RewardItemId};
}

void RewardInfo::WriteJson(JsonWriter writer) const {
    writer.SetObject();
    WriteValue(writer.AddMember("RewardType"), RewardType);
    WriteValue(writer.AddMember("RewardValue"), RewardValue);
    WriteValue(writer.AddMember("RewardItemId"), RewardItemId.empty() ? std::nullopt : std::optional(RewardItemId));
}

}  // namespace tarvelon
