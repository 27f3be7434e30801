/*
 * Turns changes in a world into attribution events by comparing the state before a purchase with
 * the state now. The world is read as it stands, so call these after the new level is in the
 * record, with the fill or progress measured before it.
 */
#include "core/worlds/progress_reports.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "services/mmp.h"

namespace tarvelon::progress_reports {
namespace {

// Rounds down to a full tenth: 0.37 becomes 3.7, then 3, then 30.
float PercentInTens(float progress) {
    return 10 * std::floor(10 * progress);
}

bool HaveAllUpgradesReached(const TarvelonWorldData& world, int level) {
    return std::ranges::all_of(world.Model.UpgradesInChapter(world.CurrentChapterId()) | std::views::join,
                               [&](const auto& upgrade) { return world.State->GetUpgradeLevel(upgrade.Id) >= level; });
}

}  // namespace

void Campaign(const TarvelonWorldData& campaign) {
    mmp::update_global_params(campaign.Model.WorldId, campaign.CurrentChapterId(),
                              PercentInTens(campaign.CalcCurrentChapterProgress()));
}

void UpgradeMilestones(const TarvelonWorldData& world, LevelChange change) {
    // Starts above the previous level, so a change from 4 to 6 looks at 5 and 6 and does not send
    // 4 again.
    for (int level = change.previous + 1; level <= change.current; ++level) {
        if (mmp::has_upgrades_events(world.Model.WorldId, world.CurrentChapterId(), level)) {
            if (!HaveAllUpgradesReached(world, level)) {
                // An upgrade that is short of this level is short of the higher ones too, so the
                // rest need no check.
                return;
            }
            mmp::send_upgrades_events(world.Model.WorldId, world.CurrentChapterId(), level);
        }
    }
}

void UpgradeProgress(const TarvelonWorldData& world, const std::string& upgradeId, float fillBefore) {
    const float reached = PercentInTens(world.CalcUpgradeFillPercent(upgradeId));
    // A purchase may pass several tenths at once: from 0.25 to 0.47 it sends 30 and 40.
    for (float percent = PercentInTens(fillBefore) + 10; percent <= reached; percent += 10) {
        mmp::upgrade_progress(upgradeId, world.Model.WorldId, world.CurrentChapterId(), world.Model.Type(), percent);
    }
}

void ChapterProgress(const TarvelonWorldData& world, float progressBefore) {
    const float percent = PercentInTens(world.CalcCurrentChapterProgress());
    // Unlike the single upgrade's report, this sends just the latest tenth, however many were
    // passed.
    if (percent > PercentInTens(progressBefore)) {
        mmp::upgrades_progress(world.Model.WorldId, world.CurrentChapterId(), world.Model.Type(), percent);
        if (world.Model.IsMainWorld) {
            Campaign(world);
        }
    }
}

}  // namespace tarvelon::progress_reports
