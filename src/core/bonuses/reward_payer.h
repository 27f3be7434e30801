#pragma once

#include "core/bonuses/bonus_context.h"

namespace tarvelon {

/// Where a reward came from, for attribution. Without a placement the gain is not reported.
struct RewardOrigin {
    std::string placement;
    std::string sourceId;
    std::string actionName;
};

/// Turns reward records into balances, and pays holiness levels and finished chapters once each.
class RewardPayer {
public:
    explicit RewardPayer(const BonusContext& context) : _context(context) {}

    bool Apply(const RewardInfo& reward, bool withCallback, const RewardOrigin& origin);
    void Apply(const RewardSet& rewards, bool withCallback, const RewardOrigin& origin);
    bool GatherCharacterReward(int level);
    bool GatherChapterReward(int chapter);

private:
    void AddGold(int amount, const RewardOrigin& origin);
    void AddBoosters(const std::string& boosterId, int amount, const RewardOrigin& origin);
    void UnlockShield(const std::string& shieldId);

    const BonusContext& _context;
};

}  // namespace tarvelon
