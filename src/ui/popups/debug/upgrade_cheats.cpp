/*
 * Pushes the upgrades of the current chapter forward in bulk, either by level or through their
 * delays. The chapter's upgrades come in groups, which each function flattens with join, and all
 * changes go through the world provider.
 */
#include "ui/popups/debug/upgrade_cheats.h"

#include <ranges>

#include "core/worlds/i_current_world_data_provider.h"

namespace tarvelon {
namespace {

auto InChapter(const ICurrentWorldDataProvider& world) {
    return world.CurrentWorldModel().UpgradesInChapter(world.CurrentChapterId());
}

// Reads the level afresh on each call, which is what lets the loop in MaxAllChapterUpgrades come
// to an end.
bool CanGrow(const ICurrentWorldDataProvider& world, const TarvelonUpgradeInfo& upgrade) {
    const int level = world.GetUpgradeLevel(upgrade.Id);
    return level < upgrade.MaxLevel && !world.IsNextLevelUpgradeBlocked(upgrade, level);
}

}  // namespace

void cheats::MoveAllUpgradesToNextStage(ICurrentWorldDataProvider& world) {
    for (const TarvelonUpgradeInfo& upgrade : InChapter(world) | std::views::join) {
        if (upgrade.Type == UpgradeType::Chapter || CanGrow(world, upgrade)) {
            world.SetUpgradeLevel(upgrade.Id, upgrade.GetProgressThresholds(world.GetUpgradeLevel(upgrade.Id)).end,
                                  true);
        }
    }
}

void cheats::MaxAllChapterUpgrades(ICurrentWorldDataProvider& world) {
    for (const TarvelonUpgradeInfo& upgrade : InChapter(world) | std::views::join) {
        if (upgrade.Type == UpgradeType::Chapter) {
            world.SetUpgradeLevel(upgrade.Id, upgrade.MaxLevel, true);
        }
        // One level at a time, because a blocker may stand at any level on the way and has to be
        // asked about before each step.
        while (CanGrow(world, upgrade)) {
            world.AddUpgradeLevel(upgrade.Id, 1);
        }
    }
}

void cheats::SkipAllUpgradeDelays(ICurrentWorldDataProvider& world) {
    for (const TarvelonUpgradeInfo& upgrade : InChapter(world) | std::views::join) {
        // The loop goes on only while the delay shrinks, so one that cannot be sped up does not
        // hang it. With 30 left, then 10, then 10 again, it stops after two calls.
        double before = HUGE_VAL;
        for (double left = world.GetUpgradeDelayLeft(upgrade.Id); left > 0 && left < before;) {
            world.SpeedUpUpgradeDelay(upgrade.Id);
            before = std::exchange(left, world.GetUpgradeDelayLeft(upgrade.Id));
        }
    }
}

}  // namespace tarvelon
