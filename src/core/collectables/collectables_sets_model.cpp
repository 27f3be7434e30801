/*
 * Works out which reward step a collectable stands on and which collectable drops next.
 * `GetCollectableThresholds` finds the step, `GetStatus` turns it into progress and a waiting
 * reward, and the random choice uses that status to pass over collectables that need no more
 * finds. `AfterRead` checks the lists on which these methods depend.
 */
#include "core/collectables/collectables_sets_model.h"

#include <algorithm>

#include "core/state/tarvelon_world_state.h"
#include "engine/json_cursor.h"
#include "engine/lookup.h"
#include "toolkit/weighted_pick.h"

namespace tarvelon {
namespace {

template <class T>
const T& AtOrNearest(const std::vector<T>& items, int index) {
    // Needs a list that is not empty: with no items the upper bound of the clamp would be -1,
    // below the lower one.
    return items[std::clamp(index, 0, static_cast<int>(items.size()) - 1)];
}

}  // namespace

const CollectablesSetsModel::CollectableInfo* CollectablesSetsModel::GetCollectableInfo(std::string_view id) const {
    return FindBy(Presets, &CollectableInfo::Id, id);
}

CollectablesSetsModel::Thresholds CollectablesSetsModel::GetCollectableThresholds(int currentLevel,
                                                                                  int gatheredRewardIndex) const {
    Thresholds step;
    for (int index = 0; index < std::ssize(GoalThresholds); ++index) {
        // The old upper bound becomes the new lower one. With goals 5, 10, 25, a count of 12 and
        // reward 0 taken, the first pass gives 0 to 5 and goes on, and the second stops at 5 to
        // 10, index 1. Once the last reward is taken, the loop runs out and the last step remains.
        step = {step.Upper, GoalThresholds[index], index};
        if (index > gatheredRewardIndex || currentLevel < step.Upper) {
            break;
        }
    }
    return step;
}

CollectionStatus CollectablesSetsModel::GetStatus(const CollectableState* state) const {
    const int count = state ? state->GatheredCount : 0;
    // -1 means that no reward was taken yet, so index 0 can still be due.
    const int rewardIndex = state ? state->GatheredRewardIndex : -1;
    const auto [lower, upper, index] = GetCollectableThresholds(count, rewardIndex);
    // The shown value stops at the goal: 12 finds against a goal of 10 read as 10, with the reward
    // waiting. After the last reward `rewardIndex` equals `index`, and nothing is due.
    return {lower, upper, std::min(count, upper), state && count >= upper && rewardIndex < index};
}

const RewardTemplate& CollectablesSetsModel::GetRewardTemplate(int rewardIndex) const {
    return AtOrNearest(RewardsByRewardIndex, rewardIndex);
}

std::string CollectablesSetsModel::GetRandomAvailableCollectableId(int currentChapterIndex,
                                                                   const std::vector<CollectableState>& states,
                                                                   int& availableCollectables) const {
    std::vector<const CollectableInfo*> candidates;
    for (const CollectableInfo& info : Presets) {
        const auto* state = FindBy(states, &CollectableState::CollectableId, info.Id);
        const bool isWanted =
            !state || (state->GatheredCount < MaxTotalCollectableLevel() && !GetStatus(state).HasReward);
        if (isWanted && info.UnlockChapterIndex <= currentChapterIndex && currentChapterIndex <= info.ChapterIndexMax) {
            candidates.push_back(&info);
        }
    }
    // Set before the pick, so the caller receives 0 along with an empty id.
    availableCollectables = static_cast<int>(candidates.size());
    const auto picked = WeightedPick(candidates, [&](const CollectableInfo* info) {
        // The filter above guarantees a gap of 0 or more. With three weights, a gap of 5 uses the
        // third.
        return AtOrNearest(ProbabilityWeightsByChapterGap, currentChapterIndex - info->UnlockChapterIndex);
    });
    return picked == candidates.end() ? std::string() : (*picked)->Id;
}

void CollectablesSetsModel::AfterRead(const JsonReader& reader) const {
    // `AtOrNearest` and the reward steps cannot work on empty lists.
    if (GoalThresholds.empty() || RewardsByRewardIndex.empty() || ProbabilityWeightsByChapterGap.empty()) {
        reader.Fail("GoalThresholds, RewardsByRewardIndex and ProbabilityWeightsByChapterGap must not be empty");
    }
    // Equal neighbours pass this check; `CollectionStatus::Progress` gives 0 for the empty range
    // that equal goals produce.
    if (!std::ranges::is_sorted(GoalThresholds) ||
        !std::ranges::is_sorted(Presets, {}, &CollectableInfo::UnlockChapterIndex)) {
        reader.Fail("GoalThresholds and the Presets' UnlockChapterIndex must ascend");
    }
}

}  // namespace tarvelon
