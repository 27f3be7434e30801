/*
 * Works out from a world's model and its live state which upgrades can be bought. Nothing is
 * stored between calls, so each answer follows the state as it is then.
 */
#include "core/worlds/upgrade_market.h"

#include <algorithm>
#include <ranges>

namespace tarvelon {

bool UpgradeMarket::IsFulfilled(const UpgradeBlocker& blocker) const {
    // Another chapter decides alone: a blocker for chapter 2 is fulfilled in chapter 3, whatever
    // its dependencies, and never in chapter 1.
    if (blocker.ChapterRequired != _state.CurrentChapter) {
        return blocker.ChapterRequired < _state.CurrentChapter;
    }
    return std::ranges::all_of(blocker.UpgradeDependencies, [this](const UpgradeRequirement& dependency) {
        return _state.GetUpgradeLevel(dependency.UpgradeId) >= dependency.Level;
    });
}

bool UpgradeMarket::IsNextLevelBlocked(const TarvelonUpgradeInfo& upgrade, int currentLevel) const {
    const auto* blocker = upgrade.GetBlockerAtLevel(currentLevel);
    return blocker && !IsFulfilled(*blocker);
}

bool UpgradeMarket::CanBuyNextLevel(const TarvelonUpgradeInfo& upgrade) const {
    const int level = _state.GetUpgradeLevel(upgrade.Id);
    // The maximum is tested first, so no price is asked for a level beyond it.
    return level < upgrade.MaxLevel && upgrade.GetPurchasePrice(level + 1, _priceFactor) <= _state.CurrentValue &&
           !IsNextLevelBlocked(upgrade, level) && !IsAwaitingLevel(upgrade);
}

int UpgradeMarket::AffordableLevels(const TarvelonUpgradeInfo& upgrade, int currentLevel) const {
    int count = upgrade.GetLevelsCountAvailableToBuy(currentLevel, _state.CurrentValue, _priceFactor, true);
    for (const auto& blocker : upgrade.Blockers) {
        // From level 5 with 10 levels affordable, an unfulfilled blocker at 8 cuts the count to 3.
        // One at 15 cuts nothing, since level 15 itself may be reached. Each cut narrows the
        // range, so the lowest blocker wins in any order.
        if (currentLevel <= blocker.AtLevel && blocker.AtLevel < currentLevel + count && !IsFulfilled(blocker)) {
            count = blocker.AtLevel - currentLevel;
        }
    }
    return count;
}

// The return type is deduced, so this definition must stay above the methods that use it.
auto UpgradeMarket::Buyable() const {
    return _model.UpgradesInChapter(_state.CurrentChapter) | std::views::join |
           std::views::filter([this](const TarvelonUpgradeInfo& upgrade) { return CanBuyNextLevel(upgrade); });
}

int UpgradeMarket::BuyableCount() const {
    return static_cast<int>(std::ranges::distance(Buyable()));
}

bool UpgradeMarket::HasBuyable() const {
    // Not const, because a filter view can only be iterated when mutable. The search ends at the
    // first match.
    auto buyable = Buyable();
    return buyable.begin() != buyable.end();
}

std::vector<std::string> UpgradeMarket::BuyableIds() const {
    std::vector<std::string> ids;
    for (const auto& upgrade : Buyable()) {
        ids.push_back(upgrade.Id);
    }
    return ids;
}

}  // namespace tarvelon
