/*
 * Brings a loaded world record within the bounds of its model, changing it in place, one group of
 * fields after another. The chapter and the upgrades are checked against the model, while amounts
 * and counters only meet fixed limits. Among upgrades the order matters: duplicates are merged
 * first, then levels are clamped, and only then are the waits judged by the final level.
 */
#include "core/worlds/world_state_repair.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/clock/i_time_provider.h"
#include "engine/log.h"

namespace tarvelon {
namespace {

/// Room to count on from any saved counter without overflowing.
constexpr int LargestCounter = 1'000'000'000;

/// The end of a wait that is over already.
constexpr int LongAgo = 1;

void RepairChapter(TarvelonWorldState& state, const TarvelonWorldModel& model) {
    // With 5 chapters a saved 7 becomes 4. The inner maximum keeps the upper bound at 0 for a
    // model without chapters, as clamp needs bounds in order.
    const int chapter = std::clamp(state.CurrentChapter, 0, std::max(0, model.ChaptersCount() - 1));
    if (chapter != state.CurrentChapter) {
        log::Error("World {} has no chapter {}; going on in chapter {}", model.WorldId, state.CurrentChapter, chapter);
        state.CurrentChapter = chapter;
    }
    // The last chapter has no next one to move to, so its timer is dropped even when the time
    // itself is valid.
    if (!IsGameTime(state.MovingChapterEndTimeSec) || chapter + 1 >= model.ChaptersCount()) {
        state.MovingChapterEndTimeSec = -1;
    }
}

/// An upgrade listed twice would count its levels twice. The entry with the higher level stands, in the first's place.
void KeepOneEntryPerUpgrade(std::vector<InstalledUpgradeInfo>& entries) {
    std::map<std::string, std::size_t, std::less<>> firsts;
    std::vector<InstalledUpgradeInfo> kept;
    kept.reserve(entries.size());
    for (InstalledUpgradeInfo& entry : entries) {
        // The map gives each id its index in `kept`: A at 3, B at 1, A at 5 becomes A at 5, B at
        // 1.
        const auto [first, isNew] = firsts.try_emplace(entry.Id, kept.size());
        InstalledUpgradeInfo& held = isNew ? kept.emplace_back() : kept[first->second];
        // A new slot takes its entry whatever the level. Later the whole entry is replaced, its
        // wait included, and on equal levels the earlier one stays.
        if (isNew || entry.Level > held.Level) {
            held = std::move(entry);
        }
    }
    if (kept.size() < entries.size()) {
        log::Error("The world lists an upgrade more than once; each keeps its higher level");
    }
    entries = std::move(kept);
}

void RepairUpgrades(TarvelonWorldState& state, const TarvelonWorldModel& model) {
    KeepOneEntryPerUpgrade(state.InstalledUpgrades);
    for (auto& entry : state.InstalledUpgrades) {
        const auto* upgrade = model.GetUpgradeModel(entry.Id);
        // An upgrade that the model lacks has no maximum of its own, so only the general limit
        // applies and the entry survives.
        const int maxLevel = upgrade ? upgrade->MaxLevel : LargestCounter;
        entry.Level = std::clamp(entry.Level, 0, maxLevel);
        // At the maximum there is no further level to wait for.
        if (entry.IsDelayed() && entry.Level == maxLevel) {
            entry.EndUpgradingTimeSec = InstalledUpgradeInfo::NoDelay;
        } else if (entry.IsDelayed() && !IsGameTime(static_cast<double>(entry.EndUpgradingTimeSec))) {
            // The wait is ended rather than removed, so the level it stands for is still due.
            entry.EndUpgradingTimeSec = LongAgo;
        }
        state.HasDelayedUpgrades |= entry.IsDelayed();
    }
}

void RepairAmounts(TarvelonWorldState& state) {
    for (double* amount : {&state.CurrentValue, &state.AngelGuardianReward, &state.AngelGuardianGatheredValue,
                           &state.AngelGuardianTargetValue}) {
        // The comparison holds for negative infinity alone. Finite negative amounts and positive
        // infinity stay as they are.
        if (std::isnan(*amount) || *amount < std::numeric_limits<double>::lowest()) {
            *amount = 0;
        }
    }
    for (ActiveGoalState& goal : state.ActiveGoals) {
        // NaN fails the comparison too, so it becomes 0 just like a negative reward.
        goal.IncomeReward = goal.IncomeReward > 0 ? goal.IncomeReward : 0;
    }
    std::erase_if(state.ActiveBonuses, [](const ActiveBonus& bonus) {
        return !IsGameTime(bonus.EndTime()) || !std::isfinite(bonus.EffectValue) || bonus.EffectValue < 0;
    });
}

void RepairCounters(TarvelonWorldState& state) {
    state.RunIndex = std::clamp(state.RunIndex, 0, LargestCounter);
    state.WorldGoalIndex = std::clamp(state.WorldGoalIndex, 0, LargestCounter);
    for (auto& collectable : state.Collectables) {
        collectable.GatheredCount = std::clamp(collectable.GatheredCount, 0, LargestCounter);
        // Unlike the other counters, this index may be -1.
        collectable.GatheredRewardIndex = std::clamp(collectable.GatheredRewardIndex, -1, LargestCounter);
    }
}

}  // namespace

void RepairWorldState(TarvelonWorldState& state, const TarvelonWorldModel& model) {
    state.WorldId = model.WorldId;
    if (!IsGameTime(state.LastProcessTime)) {
        state.LastProcessTime = 0;
    }
    RepairChapter(state, model);
    RepairUpgrades(state, model);
    RepairAmounts(state);
    RepairCounters(state);
}

}  // namespace tarvelon
