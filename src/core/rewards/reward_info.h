#pragma once

#include <string>

#include "engine/record.h"

namespace tarvelon {

class JsonWriter;

enum class Reward { Empty, InGameCurrency, Gold, Booster, Chest, Shield, CardsChest };

/// One reward, whatever granted it.
struct RewardInfo {
    static const RewardInfo Empty;

    Reward RewardType = Reward::Empty;
    /// An amount; for a chest, the factor with which its contents are drawn.
    double RewardValue = 0;
    /// The booster, the shield, the kind of chest or the size of pack.
    std::string RewardItemId;
    TARVELON_RECORD(RewardType, RewardValue, RewardItemId)

    /// A shield stays as it is.
    RewardInfo Scale(float factor) const;
    /// A chest or a card pack. Applying one pays nothing: whoever shows it has to open it.
    bool NeedsOpening() const { return RewardType == Reward::Chest || RewardType == Reward::CardsChest; }

    /// A missing item is stored as null.
    void WriteJson(JsonWriter writer) const;
    bool operator==(const RewardInfo&) const = default;
};

}  // namespace tarvelon
