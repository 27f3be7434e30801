#pragma once

#include "core/bonuses/reward_payer.h"

namespace tarvelon {

/// The player's progress with the current world's collectables, and its rewards.
class Collections {
public:
    Collections(const BonusContext& context, RewardPayer& payer) : _context(context), _payer(payer) {}

    /// All zero for a collectable that the world does not have.
    CollectionStatus GetStatus(const std::string& id) const;
    bool HasWaitingReward() const;
    RewardInfo GatherReward(const std::string& id);

private:
    const BonusContext& _context;
    RewardPayer& _payer;
};

}  // namespace tarvelon
