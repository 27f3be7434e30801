#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/worlds/upgrade_math_model.h"
#include "toolkit/asset_mapping.h"

namespace tarvelon {

class JsonReader;

enum class UpgradeType { Chapter = 0, Primary = 1, Secondary = 2 };

/// The look that a scene actor takes from a level on.
struct UpgradeViewInfo {
    int AtLevel = 0;
    /// The look waits for this chapter.
    int ChapterId = -1;
    std::string ActorId;
    std::string ViewId;

    TARVELON_RECORD(AtLevel, ChapterId, ActorId, ViewId)
};

struct UpgradeRequirement {
    std::string UpgradeId;
    int Level = 0;

    TARVELON_RECORD(UpgradeId, Level)
};

/// A level at which buying stops until a chapter is reached and other upgrades have caught up.
struct UpgradeBlocker {
    int AtLevel = 0;
    int ChapterRequired = 0;
    std::vector<UpgradeRequirement> UpgradeDependencies;

    TARVELON_RECORD(AtLevel, ChapterRequired, UpgradeDependencies)
};

/// A curve that is written out in place, or named and then taken from its world's `Curves`.
struct CurveReference {
    std::string Name;
    std::shared_ptr<const UpgradeMathModel> Curve = std::make_shared<UpgradeMathModel>();

    void ReadJson(const JsonReader& reader);
};

struct ThresholdRange {
    int start = 0;
    int end = 0;
};

/// One thing that the player levels up. Its thresholds cut its levels into ranges: progress is shown towards the next
/// one, a bulk purchase stops there, and a level bought at one may take time to arrive.
class TarvelonUpgradeInfo {
public:
    /// Also the key of its name.
    std::string Id;
    std::vector<UpgradeViewInfo> Views;
    std::vector<UpgradeBlocker> Blockers;
    SpriteAssetMapping Icon;
    int MaxLevel = 999;
    /// Lets an upgrade start further along a curve.
    int AddLevelToCalculations = 0;
    CurveReference MathModel;
    /// For the remote balances groups.
    std::vector<CurveReference> MathModelsAB;
    /// When empty, the thresholds follow from the views, or else from the chapter blockers.
    std::vector<int> ProgressThresholds;

    /// Set by the world, from the set that holds the upgrade.
    UpgradeType Type = UpgradeType::Chapter;

    const UpgradeMathModel& ActualMathModel() const;
    double GetPassiveIncomeDeltaFactor(int level) const;
    double GetActiveIncomeDeltaFactor(int level) const;
    double GetDeltaPassiveIncomeDeltaFactor(int currentLevel, int nextLevel) const;
    double GetDeltaActiveIncomeDeltaFactor(int currentLevel, int nextLevel) const;

    /// The price of that one level.
    double GetPurchasePrice(int targetLevel, float priceFactor) const;
    /// The price of all levels above `currentLevel` up to `targetLevel`.
    double GetPurchasePrice(int currentLevel, int targetLevel, float priceFactor) const;
    /// How many levels cost strictly less than `currentMoney` together.
    int GetLevelsCountAvailableToBuy(int currentLevel, double currentMoney, float priceFactor,
                                     bool limitWithNextThreshold) const;

    const std::vector<int>& Thresholds() const;
    /// From the last threshold on, the range is the whole upgrade and its index is 0.
    ThresholdRange GetProgressThresholds(int currentLevel) const;
    int GetProgressThresholdRangeIndex(int currentLevel) const;
    bool IsThereThresholdAtLevel(int level) const;

    bool HasUpgradeTimerAtLevel(int level) const;
    /// Both give `NoCooldown` for a level that arrives at once.
    int GetUpgradeTimerSecondsAtLevel(int level, bool isEvent, int worldId, int chapterId) const;
    int GetSkipTimeSecondsAtLevel(int level, bool isEvent, int worldId, int chapterId) const;

    const UpgradeBlocker* GetBlockerAtLevel(int level) const;
    /// The levels that belong to a chapter, as its blockers without dependencies fence them in.
    ThresholdRange GetChapterRange(int chapter) const;
    bool NeedToChangeViewBetweenLevels(int previousLevel, int newLevel, int currentChapter) const;

    TARVELON_RECORD(Id, Views, Blockers, Icon, MaxLevel, AddLevelToCalculations, MathModel, MathModelsAB,
                    ProgressThresholds)

private:
    std::vector<int> DeriveThresholds() const;
    std::optional<int> FindRange(int level) const;
    bool CanBeDelayedAt(int level) const;

    mutable std::vector<int> _thresholds;
};

/// One tab of upgrades.
struct TarvelonUpgradesSet {
    SpriteAssetMapping SetTabIcon;
    std::vector<TarvelonUpgradeInfo> Upgrades;

    const TarvelonUpgradeInfo* TryGet(std::string_view upgradeId) const;
    bool Contains(std::string_view upgradeId) const { return TryGet(upgradeId) != nullptr; }

    TARVELON_RECORD(SetTabIcon, Upgrades)
};

}  // namespace tarvelon
