#pragma once

#include "core/state/tarvelon_world_state.h"
#include "core/worlds/tarvelon_world_model.h"

namespace tarvelon {

/// A world as authored together with the player's record of it, and how far the player has come.
struct TarvelonWorldData {
    const TarvelonWorldModel& Model;
    /// Null for a world that was never opened.
    std::shared_ptr<TarvelonWorldState> State;

    int CurrentChapterId() const { return State ? State->CurrentChapter : 0; }

    /// Nothing was earned or bought yet.
    bool IsNew() const;
    /// Every upgrade is at its highest level.
    bool IsFinished() const { return State && State->TotalUpgradesLevel() >= Model.MaxTotalUpgradesLevel(); }
    bool IsFinishRewardGathered() const { return State && State->IsFinishRewardGathared; }
    /// From 0 to 1.
    float WorldCompletePercent() const;

    /// The chapter's own upgrades are at their highest level, and the others as high as the chapter allows.
    bool IsCurrentChapterRequirementsFinished() const;
    bool CanUnlockNextChapter() const;
    /// From 0 to 1.
    float CalcCurrentChapterProgress() const;
    /// Where an upgrade stands among its levels of the current chapter: 1 at its highest, 0 for an unknown id.
    float CalcUpgradeFillPercent(const std::string& upgradeId) const;
};

}  // namespace tarvelon
