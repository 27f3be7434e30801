#pragma once

#include "core/worlds/tarvelon_world_data.h"

/// What attribution is told about the player's way through a world.
namespace tarvelon::progress_reports {

/// Makes this campaign's place the one that goes with every later event.
void Campaign(const TarvelonWorldData& campaign);

/// Sends the one-time events that are due once every upgrade of the chapter has one of the levels just gained.
void UpgradeMilestones(const TarvelonWorldData& world, LevelChange change);

/// Tells of each tenth of an upgrade's levels that a purchase has completed.
void UpgradeProgress(const TarvelonWorldData& world, const std::string& upgradeId, float fillBefore);
/// Tells of a purchase that took the chapter into a further tenth of its progress.
void ChapterProgress(const TarvelonWorldData& world, float progressBefore);

}  // namespace tarvelon::progress_reports
