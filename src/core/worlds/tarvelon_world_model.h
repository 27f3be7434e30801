#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>

#include "core/collectables/collectables_sets_model.h"
#include "core/events/tarvelon_event_model.h"
#include "core/goals/goals_presets_model.h"
#include "core/rewards/character_levels_rewards_model.h"
#include "core/rewards/reward_set.h"
#include "core/worlds/tarvelon_upgrade_info.h"
#include "services/game_terms.h"

namespace tarvelon {

/// A campaign, an extra episode or a timed event, as authored. It points into itself, so it moves but is not copied.
class TarvelonWorldModel {
public:
    struct UpgradeToAnimationMapping {
        /// The id of an upgrade's view.
        std::string UpgradeId;
        std::string AnimationName;

        TARVELON_RECORD(UpgradeId, AnimationName)
    };

    struct ChapterTier {
        double IncomeFactor = 1;
        double ViewValue = 1;

        TARVELON_RECORD(IncomeFactor, ViewValue)
    };

    using Upgrades = std::span<const TarvelonUpgradeInfo>;

    int WorldId = 0;
    double BaseValuePerSecond = 0;
    /// Gold for finishing the first run of a world that is not a campaign.
    int FinishWorldReward = 0;
    /// The world whose progress opens this one; none when negative.
    int MainWorldIdRequired = -1;
    int MainWorldChapterIdRequired = -1;
    int UnlockPrice = 0;
    double UnlockPriceSoft = -1;
    bool IsDLC = false;
    bool IsMainWorld = false;
    int NextWorldId = -1;

    float ActiveEnergyPercentPerSecond = 0.1f;
    float RestoreEnergyPercentPerSecond = 0.1f;
    float ActiveStateGrowPowerDuration = 2;
    float ActiveStateDecayPowerDuration = 2;

    std::map<std::string, std::shared_ptr<const UpgradeMathModel>> Curves;
    std::vector<TarvelonUpgradesSet> UpgradesSetsByChapter;
    std::shared_ptr<TarvelonUpgradesSet> PrimaryUpgradesSet;
    /// The hero's own upgrades, whose levels make up holiness.
    std::shared_ptr<TarvelonUpgradesSet> SecondaryUpgradesSet;
    std::vector<ChapterTier> ChapterTiers;

    std::optional<GoalsPresetsModel> GoalsPresets;
    std::optional<CharacterLevelsRewardsModel> CharacterRewards;
    std::vector<CharacterLevelsRewardsModel> CharacterRewardsAB;
    std::vector<RewardSet> RewardForFinishingChapter;
    std::optional<TarvelonEventModel> EventData;
    std::optional<CollectablesSetsModel> Collectables;

    std::string MainCharacter;
    std::vector<std::string> LevelViewsByChapter;
    std::vector<UpgradeToAnimationMapping> HeroAnimationsByUpgrade;
    std::vector<PrefabAssetMapping> ChapterViews;
    SpriteAssetMapping FinishWorldArt;
    SpriteAssetMapping PreviewWorldArt;
    SpriteAssetMapping MainCharacterHeadIcon;
    std::vector<SpriteAssetMapping> PreloaderCastleViewsByChapter;
    std::vector<SpriteAssetMapping> PreloaderDateViewsByChapter;
    std::vector<PrefabAssetMapping> TapParticlesByChapter;
    std::vector<PrefabAssetMapping> TapParticlesBoostedByChapter;
    std::vector<std::string> IntroSoundsByChapter;
    std::vector<std::string> AmbientSoundsByChapter;
    std::vector<std::string> MusicsByChapter;
    std::vector<std::string> TapSoundByChapter;

    TarvelonWorldModel() = default;
    TarvelonWorldModel(TarvelonWorldModel&&) = default;
    TarvelonWorldModel& operator=(TarvelonWorldModel&&) = default;

    int ChaptersCount() const { return static_cast<int>(UpgradesSetsByChapter.size()); }
    bool IsEvent() const { return EventData.has_value(); }
    bool IsCampaignWorld() const { return IsMainWorld; }
    bool IsExtraWorld() const { return !IsEvent() && !IsMainWorld; }
    WorldType Type() const;
    /// The level of the first chapter, whose bundle is the world's; null, with an error logged, without levels.
    const std::string* FirstLevelView() const;

    const CharacterLevelsRewardsModel* ActualCharacterLevelsRewardsModel() const;

    const TarvelonUpgradeInfo* GetUpgradeModel(const std::string& upgradeId) const;
    int MaxTotalUpgradesLevel() const { return _maxTotalUpgradesLevel; }

    /// What is played in a chapter: its own, the primary and the secondary upgrades. A missing set is empty.
    std::array<Upgrades, 3> UpgradesInChapter(int chapter) const;

    bool HasChapterMoveTimer(int chapterIndex) const { return GetChapterMoveTime(chapterIndex) > 0; }
    /// Both give `NoCooldown` for a chapter that opens at once.
    int GetChapterMoveTime(int chapterIndex) const;
    int GetChapterSkipTime(int chapterIndex) const;

    /// Empty when the view has no animation.
    std::string GetHeroAnimationForUpgrade(std::string_view upgradeViewId) const;

    /// Gives every upgrade its type and its named curves, and indexes them. Of two with one id the first counts.
    void AfterRead(const JsonReader& reader);

    TARVELON_RECORD(WorldId, BaseValuePerSecond, FinishWorldReward, MainWorldIdRequired, MainWorldChapterIdRequired,
                    UnlockPrice, UnlockPriceSoft, IsDLC, IsMainWorld, NextWorldId, ActiveEnergyPercentPerSecond,
                    RestoreEnergyPercentPerSecond, ActiveStateGrowPowerDuration, ActiveStateDecayPowerDuration, Curves,
                    UpgradesSetsByChapter, PrimaryUpgradesSet, SecondaryUpgradesSet, ChapterTiers, GoalsPresets,
                    CharacterRewards, CharacterRewardsAB, RewardForFinishingChapter, EventData, Collectables,
                    MainCharacter, LevelViewsByChapter, HeroAnimationsByUpgrade, ChapterViews, FinishWorldArt,
                    PreviewWorldArt, MainCharacterHeadIcon, PreloaderCastleViewsByChapter, PreloaderDateViewsByChapter,
                    TapParticlesByChapter, TapParticlesBoostedByChapter, IntroSoundsByChapter, AmbientSoundsByChapter,
                    MusicsByChapter, TapSoundByChapter)

private:
    void Index(TarvelonUpgradesSet& set, UpgradeType type, const JsonReader& reader);
    void Resolve(CurveReference& reference, const std::string& upgradeId, const JsonReader& reader) const;

    std::unordered_map<std::string, const TarvelonUpgradeInfo*> _upgrades;
    int _maxTotalUpgradesLevel = 0;
};

}  // namespace tarvelon
