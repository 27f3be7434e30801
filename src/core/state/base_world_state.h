#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/record.h"

namespace tarvelon {

struct InstalledUpgradeInfo {
    static constexpr std::int64_t NoDelay = -1;

    std::string Id;
    int Level = 0;
    /// The game-clock second at which the next level arrives.
    std::int64_t EndUpgradingTimeSec = 0;

    bool IsDelayed() const { return EndUpgradingTimeSec > 0; }

    TARVELON_RECORD(Id, Level, EndUpgradingTimeSec)
};

struct LevelChange {
    int previous = 0;
    int current = 0;
};

/// A world's balance and upgrade levels. Every change of a level marks the record dirty, which asks the income
/// processor to work the income out again.
class BaseWorldState {
public:
    int WorldId = 0;
    double CurrentValue = 0;
    /// Income has been booked up to this time.
    double LastProcessTime = 0;
    bool HasDelayedUpgrades = false;
    /// One entry an upgrade; a loaded world that lists one twice keeps the higher level.
    std::vector<InstalledUpgradeInfo> InstalledUpgrades;

    bool IsDirty = true;

    virtual ~BaseWorldState() = default;

    int GetUpgradeLevel(const std::string& upgradeId) const;
    std::int64_t GetUpgradeDelayFinishTime(const std::string& upgradeId) const;
    int TotalUpgradesLevel() const;

    /// With a delay, the level before `level` is stored: the bought one arrives when the delay ends.
    LevelChange SetUpgradeLevel(const std::string& upgradeId, int level,
                                std::int64_t withDelayEndAtSec = InstalledUpgradeInfo::NoDelay);
    LevelChange AddUpgradeLevel(const std::string& upgradeId, int deltaLevel);
    void SpeedUpUpgradeDelay(const std::string& upgradeId, std::int64_t speedUpSeconds);

    virtual void Reset();
    void SetDirty() { IsDirty = true; }
    void ResetHasChanges() { IsDirty = false; }

    TARVELON_RECORD(WorldId, CurrentValue, LastProcessTime, HasDelayedUpgrades, InstalledUpgrades)

private:
    const InstalledUpgradeInfo* Find(const std::string& upgradeId) const;
    InstalledUpgradeInfo& FindOrAdd(const std::string& upgradeId);

    mutable std::unordered_map<std::string, std::size_t> _positions;
    mutable std::size_t _indexedCount = 0;
};

}  // namespace tarvelon
