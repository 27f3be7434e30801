#pragma once

#include <string_view>

#include "core/collectables/collection_status.h"
#include "core/rewards/reward_template.h"
#include "toolkit/asset_mapping.h"

namespace tarvelon {

struct CollectableState;

/// The keepsakes that drift by in one world, and the rewards for finding enough of each.
struct CollectablesSetsModel {
    struct CollectableInfo {
        std::string Id;
        SpriteAssetMapping Icon;
        std::string SoundId;
        int UnlockChapterIndex = 0;
        /// The last chapter in which it drops.
        int ChapterIndexMax = 0;
        TARVELON_RECORD(Id, Icon, SoundId, UnlockChapterIndex, ChapterIndexMax)

        std::string NameLangKey() const { return Id + "_collectable_name"; }
    };

    struct Thresholds {
        int Lower = 0;
        int Upper = 0;
        int Index = 0;
    };

    std::vector<CollectableInfo> Presets;
    /// The counts at which rewards become due.
    std::vector<int> GoalThresholds;
    /// The last one also serves every later reward.
    std::vector<RewardTemplate> RewardsByRewardIndex;
    float CollectableSpawnProbability = 0.4f;
    /// By the chapters since it was unlocked; the last one also serves every larger gap.
    std::vector<int> ProbabilityWeightsByChapterGap;
    TARVELON_RECORD(Presets, GoalThresholds, RewardsByRewardIndex, CollectableSpawnProbability,
                    ProbabilityWeightsByChapterGap)

    const CollectableInfo* GetCollectableInfo(std::string_view id) const;
    int MaxTotalCollectableLevel() const { return GoalThresholds.empty() ? 0 : GoalThresholds.back(); }
    /// The step of the first reward not yet taken, or an earlier one that is not yet reached.
    Thresholds GetCollectableThresholds(int currentLevel, int gatheredRewardIndex) const;
    /// `state` is null for a collectable that was never found.
    CollectionStatus GetStatus(const CollectableState* state) const;
    const RewardTemplate& GetRewardTemplate(int rewardIndex) const;
    /// Empty when none can drop. One that is complete, or whose reward is waiting, does not.
    std::string GetRandomAvailableCollectableId(int currentChapterIndex, const std::vector<CollectableState>& states,
                                                int& availableCollectables) const;

    void AfterRead(const JsonReader& reader) const;
};

}  // namespace tarvelon
