#pragma once

#include "core/worlds/tarvelon_world_data.h"

namespace tarvelon {

/// What a world's balance can buy right now, and what holds an upgrade back. A passing view: it changes nothing.
class UpgradeMarket {
public:
    UpgradeMarket(const TarvelonWorldData& world, float priceFactor)
        : _model(world.Model), _state(*world.State), _priceFactor(priceFactor) {}

    bool IsFulfilled(const UpgradeBlocker& blocker) const;
    bool IsNextLevelBlocked(const TarvelonUpgradeInfo& upgrade, int currentLevel) const;
    /// A level is paid for and has not been handed out yet. Buying now would charge for it again.
    bool IsAwaitingLevel(const TarvelonUpgradeInfo& upgrade) const {
        return _state.GetUpgradeDelayFinishTime(upgrade.Id) > 0;
    }
    bool CanBuyNextLevel(const TarvelonUpgradeInfo& upgrade) const;

    /// Up to the next threshold, or to the lowest blocker before it that is not fulfilled.
    int AffordableLevels(const TarvelonUpgradeInfo& upgrade, int currentLevel) const;

    /// The current chapter's upgrades whose next level can be bought.
    int BuyableCount() const;
    bool HasBuyable() const;
    std::vector<std::string> BuyableIds() const;

private:
    auto Buyable() const;

    const TarvelonWorldModel& _model;
    const TarvelonWorldState& _state;
    float _priceFactor;
};

}  // namespace tarvelon
