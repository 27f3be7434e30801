#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record.h"

namespace tarvelon {

struct PermanentUpgradeState {
    std::string UpgradeId;
    int Level = 0;

    TARVELON_RECORD(UpgradeId, Level)
};

/// What the player owns across all worlds.
struct TarvelonGameState {
    std::vector<double> DoubleActiveIncomeUsagesTime;
    std::vector<double> DoublePassiveIncomeUsagesTime;
    std::vector<PermanentUpgradeState> PermanentUpgrades;
    /// By socket; nothing for an empty one.
    std::vector<std::optional<std::string>> EquippedShieldIds;
    std::vector<int> UnlockedShieldSockets;
    std::vector<std::string> UnlockedShieldIds;
    /// Owned, but not looked at yet.
    std::vector<std::string> NewShieldIds;

    void ClearOutdatedActiveIncomeUsages(double currentTime, double activePeriod);
    void ClearOutdatedPassiveIncomeUsages(double currentTime, double activePeriod);

    int GetPermanentUpgradeLevel(std::string_view upgradeId) const;
    /// Returns the new level.
    int IncreasePermanentUpgradeLevel(const std::string& upgradeId);

    TARVELON_RECORD(DoubleActiveIncomeUsagesTime, DoublePassiveIncomeUsagesTime, PermanentUpgrades, EquippedShieldIds,
                    UnlockedShieldSockets, UnlockedShieldIds, NewShieldIds)
};

}  // namespace tarvelon
