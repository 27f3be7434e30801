#pragma once

namespace tarvelon {

class ICurrentWorldDataProvider;

/// Shortcuts through the upgrades of the current chapter, for the developer panel.
namespace cheats {

void MoveAllUpgradesToNextStage(ICurrentWorldDataProvider& world);
/// The chapter's own upgrades to their last level, and the others as far as their blockers allow.
void MaxAllChapterUpgrades(ICurrentWorldDataProvider& world);
void SkipAllUpgradeDelays(ICurrentWorldDataProvider& world);

}  // namespace cheats

}  // namespace tarvelon
