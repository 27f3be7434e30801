/*
 * Stores a world's upgrade levels in a list and finds them through an index from id to list
 * position. The index is built lazily: each lookup first takes in entries added since the last
 * one. Reads of an unknown upgrade give defaults, whereas setting or adding a level creates its
 * entry.
 */
#include "core/state/base_world_state.h"

#include <utility>

#include "engine/numbers.h"
#include "toolkit/debug.h"

namespace tarvelon {

int BaseWorldState::GetUpgradeLevel(const std::string& upgradeId) const {
    const auto* entry = Find(upgradeId);
    return entry ? entry->Level : 0;
}

std::int64_t BaseWorldState::GetUpgradeDelayFinishTime(const std::string& upgradeId) const {
    const auto* entry = Find(upgradeId);
    return entry ? entry->EndUpgradingTimeSec : InstalledUpgradeInfo::NoDelay;
}

int BaseWorldState::TotalUpgradesLevel() const {
    int total = 0;
    for (const auto& entry : InstalledUpgrades) {
        total = SaturatingAdd(total, entry.Level);
    }
    return total;
}

LevelChange BaseWorldState::SetUpgradeLevel(const std::string& upgradeId, int level, std::int64_t withDelayEndAtSec) {
    const bool isDelayed = withDelayEndAtSec > 0;
    // Level 5 with an end time of 100 is stored as 4, and the returned change reports 4 as
    // current; without a delay, 5 is stored.
    const int stored = isDelayed ? level - 1 : level;
    debug::log(withDelayEndAtSec == InstalledUpgradeInfo::NoDelay
                   ? fmt::format("Setting upgrade {} level to {} with not delay", upgradeId, level)
                   : fmt::format("Setting upgrade {} level to {} with delay {}", upgradeId, level, withDelayEndAtSec));
    debug::log(fmt::format("Level to set is {0}: {1} <= ? {0} : {2}", stored, withDelayEndAtSec, stored - 1));

    InstalledUpgradeInfo& entry = FindOrAdd(upgradeId);
    entry.EndUpgradingTimeSec = withDelayEndAtSec;
    // Only ever switched on here: setting one upgrade without a delay says nothing about the
    // others.
    HasDelayedUpgrades |= isDelayed;
    SetDirty();
    return {std::exchange(entry.Level, stored), stored};
}

// Leaves the entry's delay as it is.
LevelChange BaseWorldState::AddUpgradeLevel(const std::string& upgradeId, int deltaLevel) {
    InstalledUpgradeInfo& entry = FindOrAdd(upgradeId);
    const int level = SaturatingAdd(entry.Level, deltaLevel);
    SetDirty();
    return {std::exchange(entry.Level, level), level};
}

void BaseWorldState::SpeedUpUpgradeDelay(const std::string& upgradeId, std::int64_t speedUpSeconds) {
    if (Find(upgradeId)) {
        // Find gives a read-only entry, so FindOrAdd supplies the writable one; it adds nothing,
        // as the upgrade is known to exist.
        std::int64_t& end = FindOrAdd(upgradeId).EndUpgradingTimeSec;
        end = SaturatingAdd(end, -speedUpSeconds);
        debug::log(fmt::format("Sped up upgrade {} delay with {} seconds", upgradeId, speedUpSeconds));
        SetDirty();
    }
}

void BaseWorldState::Reset() {
    CurrentValue = 0;
    InstalledUpgrades.clear();
    // The index must go with the list. Find notices a shorter list only, so one refilled to its
    // old length would be read through stale positions.
    _positions.clear();
    _indexedCount = 0;
    SetDirty();
}

const InstalledUpgradeInfo* BaseWorldState::Find(const std::string& upgradeId) const {
    if (_indexedCount > InstalledUpgrades.size()) {
        _positions.clear();
        _indexedCount = 0;
    }
    for (; _indexedCount < InstalledUpgrades.size(); ++_indexedCount) {
        // Keeps the first position if an id is listed twice.
        _positions.try_emplace(InstalledUpgrades[_indexedCount].Id, _indexedCount);
    }
    const auto position = _positions.find(upgradeId);
    return position == _positions.end() ? nullptr : &InstalledUpgrades[position->second];
}

InstalledUpgradeInfo& BaseWorldState::FindOrAdd(const std::string& upgradeId) {
    if (const auto* entry = Find(upgradeId)) {
        // The pointer's distance from the start of the list gives the index for writable access.
        return InstalledUpgrades[entry - InstalledUpgrades.data()];
    }
    // Growing the list may move its entries, so references from earlier calls must not be kept.
    // The next Find indexes the new entry.
    return InstalledUpgrades.emplace_back(upgradeId, 0, InstalledUpgradeInfo::NoDelay);
}

}  // namespace tarvelon
