/*
 * Measures how far the player has come by comparing the levels in `State` with the limits in
 * `Model`. Nothing here changes either of them. Chapter upgrades are measured against their
 * highest level, the others against the range that the current chapter allows. Each method handles
 * a world without a state itself.
 */
#include "core/worlds/tarvelon_world_data.h"

#include <algorithm>
#include <ranges>

namespace tarvelon {

bool TarvelonWorldData::IsNew() const {
    // A player who has spent everything has installed upgrades, so money of 0 alone does not make
    // a world new.
    return !State || (State->InstalledUpgrades.empty() && State->CurrentValue == 0);
}

float TarvelonWorldData::WorldCompletePercent() const {
    if (IsNew()) {
        return 0;
    }
    // A gathered reward keeps the world at 1 even if its level total is below the maximum.
    if (IsFinishRewardGathered() || IsFinished()) {
        return 1;
    }
    return static_cast<float>(State->TotalUpgradesLevel()) / static_cast<float>(Model.MaxTotalUpgradesLevel());
}

bool TarvelonWorldData::IsCurrentChapterRequirementsFinished() const {
    if (!State) {
        return false;
    }
    const auto isDone = [&](const TarvelonUpgradeInfo& upgrade) {
        const int level = State->GetUpgradeLevel(upgrade.Id);
        // Blockers do not excuse a chapter upgrade, which must reach `MaxLevel`. Another upgrade
        // is also done when it stands exactly at a blocker for a later chapter: level 25 in
        // chapter 1, with a blocker there for chapter 2.
        const auto* blocker = upgrade.Type == UpgradeType::Chapter ? nullptr : upgrade.GetBlockerAtLevel(level);
        return level >= upgrade.MaxLevel || (blocker && blocker->ChapterRequired > State->CurrentChapter);
    };
    const auto sets = Model.UpgradesInChapter(State->CurrentChapter);
    return std::ranges::all_of(sets | std::views::join, isDone);
}

bool TarvelonWorldData::CanUnlockNextChapter() const {
    // Chapters count from 0, so with three of them chapter 2 has no next one.
    return CurrentChapterId() + 1 < Model.ChaptersCount() && IsCurrentChapterRequirementsFinished();
}

float TarvelonWorldData::CalcCurrentChapterProgress() const {
    if (!State) {
        return 0;
    }
    int total = 0;
    int reached = 0;
    for (const auto& upgrade : Model.UpgradesInChapter(State->CurrentChapter) | std::views::join) {
        const int level = State->GetUpgradeLevel(upgrade.Id);
        if (upgrade.Type == UpgradeType::Chapter) {
            total += upgrade.MaxLevel;
            reached += level;
        } else if (level < upgrade.MaxLevel) {
            // Only this chapter's share counts: level 16 in a range of 10 to 25 adds 15 to the
            // total and 6 to the reached levels. Upgrades at their highest level are left out of
            // both sums.
            const auto [start, end] = upgrade.GetChapterRange(State->CurrentChapter);
            total += end - start;
            reached += level - start;
        }
    }
    // The clamp is needed because a level may lie outside its chapter range. A total below 1 would
    // leave nothing to divide by.
    return total >= 1 ? std::clamp(static_cast<float>(reached) / static_cast<float>(total), 0.0f, 1.0f) : 0;
}

float TarvelonWorldData::CalcUpgradeFillPercent(const std::string& upgradeId) const {
    const auto* upgrade = Model.GetUpgradeModel(upgradeId);
    if (!upgrade || !State) {
        return 0;
    }
    const int level = State->GetUpgradeLevel(upgradeId);
    if (level >= upgrade->MaxLevel) {
        return 1;
    }
    const auto [start, end] = upgrade->GetChapterRange(State->CurrentChapter);
    // Level 16 in a range of 10 to 25 gives 0.4, and an empty range gives 0 instead of a division
    // by zero.
    return end > start ? static_cast<float>(level - start) / static_cast<float>(end - start) : 0;
}

}  // namespace tarvelon
