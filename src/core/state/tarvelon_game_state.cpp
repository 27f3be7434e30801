/*
 * Ages out the recorded uses of the income doublers and keeps the levels of permanent upgrades,
 * where an upgrade without an entry counts as level 0.
 */
#include "core/state/tarvelon_game_state.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

namespace tarvelon {
namespace {

void ClearOutdated(std::vector<double>& usages, double currentTime, double activePeriod) {
    // With a period of 60, a use at 100 is kept up to and including 160 and dropped after that.
    std::erase_if(usages, [&](double usage) { return currentTime > usage + activePeriod; });
}

}  // namespace

void TarvelonGameState::ClearOutdatedActiveIncomeUsages(double currentTime, double activePeriod) {
    ClearOutdated(DoubleActiveIncomeUsagesTime, currentTime, activePeriod);
}

void TarvelonGameState::ClearOutdatedPassiveIncomeUsages(double currentTime, double activePeriod) {
    ClearOutdated(DoublePassiveIncomeUsagesTime, currentTime, activePeriod);
}

int TarvelonGameState::GetPermanentUpgradeLevel(std::string_view upgradeId) const {
    const auto* owned = FindBy(PermanentUpgrades, &PermanentUpgradeState::UpgradeId, upgradeId);
    return owned ? owned->Level : 0;
}

int TarvelonGameState::IncreasePermanentUpgradeLevel(const std::string& upgradeId) {
    auto* owned = FindBy(PermanentUpgrades, &PermanentUpgradeState::UpgradeId, upgradeId);
    if (!owned) {
        // The new entry starts at level 0, so the first increase returns 1. The pointer is taken
        // from emplace_back because growing the list may move its entries.
        owned = &PermanentUpgrades.emplace_back(upgradeId);
    }
    owned->Level = SaturatingAdd(owned->Level, 1);
    return owned->Level;
}

}  // namespace tarvelon
