/*
 * Answers what an upgrade costs and yields at a level, where its thresholds lie, and how long a
 * level takes to arrive. Prices and income factors come from one curve, chosen by
 * `ActualMathModel` and read at a shifted level. Thresholds are worked out on first use and
 * cached, and ranges, bulk limits and timers all build on them. Chapter ranges come straight from
 * the blockers instead. Remote settings are read on each call, so prices and timers can change
 * while the game runs.
 */
#include "core/worlds/tarvelon_upgrade_info.h"

#include <algorithm>
#include <set>

#include "core/remote_settings/remote_settings.h"
#include "engine/json.h"
#include "engine/lookup.h"

namespace tarvelon {
namespace {

// Level 1 arrives at once, even when a threshold lies on it.
constexpr int FirstDelayedLevel = 2;

/// Outside events the cooldown table describes one hundred levels, and starts over for each further hundred.
int CooldownLevel(int level, bool isEvent) {
    constexpr int LevelsInTable = 100;
    // Taking 1 off before the remainder and adding it back keeps the result within 1 to 100: level
    // 100 stays 100, 101 becomes 1 and 250 becomes 50.
    return isEvent ? level : (level - 1) % LevelsInTable + 1;
}

}  // namespace

void CurveReference::ReadJson(const JsonReader& reader) {
    // A string is a name, and `Curve` keeps its default until the world resolves it. Otherwise
    // `Name` stays empty, which tells the world to leave the curve as read.
    if (reader.IsString()) {
        Name = reader.String();
    } else {
        ReadValue(reader, Curve);
    }
}

const UpgradeMathModel& TarvelonUpgradeInfo::ActualMathModel() const {
    // A group without an alternative falls back to `MathModel`.
    const auto* alternative = remote_settings::Alternative(MathModelsAB, remote_settings::Current().BalancesGroup);
    return *(alternative ? *alternative : MathModel).Curve;
}

double TarvelonUpgradeInfo::GetPassiveIncomeDeltaFactor(int level) const {
    // The curve is read further along: with an offset of 10, level 5 takes the factor of level 15.
    // Active income and prices shift in the same way.
    return ActualMathModel().GetPassiveIncomeDeltaFactor(level + AddLevelToCalculations);
}

double TarvelonUpgradeInfo::GetActiveIncomeDeltaFactor(int level) const {
    return ActualMathModel().GetActiveIncomeDeltaFactor(level + AddLevelToCalculations);
}

double TarvelonUpgradeInfo::GetDeltaPassiveIncomeDeltaFactor(int currentLevel, int nextLevel) const {
    return GetPassiveIncomeDeltaFactor(nextLevel) - GetPassiveIncomeDeltaFactor(currentLevel);
}

double TarvelonUpgradeInfo::GetDeltaActiveIncomeDeltaFactor(int currentLevel, int nextLevel) const {
    return GetActiveIncomeDeltaFactor(nextLevel) - GetActiveIncomeDeltaFactor(currentLevel);
}

double TarvelonUpgradeInfo::GetPurchasePrice(int targetLevel, float priceFactor) const {
    return ActualMathModel().GetUnlockPrice(targetLevel + AddLevelToCalculations) * priceFactor *
           remote_settings::Current().GlobalUpgradesCostsFactor;
}

double TarvelonUpgradeInfo::GetPurchasePrice(int currentLevel, int targetLevel, float priceFactor) const {
    double total = 0;
    // The current level is already paid for, so going from 4 to 7 adds up levels 5, 6 and 7. A
    // target at or below the current level costs 0.
    for (int level = currentLevel + 1; level <= targetLevel; ++level) {
        total += GetPurchasePrice(level, priceFactor);
    }
    return total;
}

int TarvelonUpgradeInfo::GetLevelsCountAvailableToBuy(int currentLevel, double currentMoney, float priceFactor,
                                                      bool limitWithNextThreshold) const {
    const int limit = limitWithNextThreshold ? GetProgressThresholds(currentLevel).end : MaxLevel;
    int level = currentLevel;
    // `total` always includes the next level, not yet counted. With prices of 10, 20 and 30, money
    // of 31 buys two levels, but 30 buys only one, since the sum must stay below the money. At the
    // limit the result is 0.
    for (double total = GetPurchasePrice(level + 1, priceFactor); total < currentMoney && level < limit;) {
        ++level;
        total += GetPurchasePrice(level + 1, priceFactor);
    }
    return level - currentLevel;
}

const std::vector<int>& TarvelonUpgradeInfo::Thresholds() const {
    // An empty cache means not yet computed. Once it is filled, later changes to the views,
    // blockers, `MaxLevel` or `ProgressThresholds` have no effect. Authored thresholds are used as
    // they stand, so they must already be in ascending order.
    if (_thresholds.empty()) {
        _thresholds = ProgressThresholds.empty() ? DeriveThresholds() : ProgressThresholds;
    }
    return _thresholds;
}

std::vector<int> TarvelonUpgradeInfo::DeriveThresholds() const {
    // The set sorts the levels and drops duplicates, and 0 opens the first range.
    std::set<int> levels{0};
    for (const auto& view : Views) {
        levels.insert(view.AtLevel);
    }
    for (const auto& blocker : Blockers) {
        // Blockers count only for an upgrade without views, and only if they wait for chapter 1 or
        // later.
        if (Views.empty() && blocker.ChapterRequired >= 1) {
            levels.insert(blocker.AtLevel);
        }
    }
    std::vector<int> thresholds(levels.begin(), levels.end());
    // Inserts in sorted position: views at 10 and 25 with a `MaxLevel` of 50 give 0, 10, 25, 50.
    // If 50 is already there it appears twice, but `FindRange` never picks the empty range between
    // the two.
    thresholds.insert(std::ranges::upper_bound(thresholds, MaxLevel), MaxLevel);
    return thresholds;
}

std::optional<int> TarvelonUpgradeInfo::FindRange(int level) const {
    const auto& thresholds = Thresholds();
    for (int i = 0; i + 1 < std::ssize(thresholds); ++i) {
        // A level on a threshold belongs to the range that starts there. With 0, 10, 25, 50, level
        // 9 gives index 0, level 10 gives 1, and level 50 finds no range.
        if (level < thresholds[i + 1]) {
            return i;
        }
    }
    return std::nullopt;
}

ThresholdRange TarvelonUpgradeInfo::GetProgressThresholds(int currentLevel) const {
    const auto range = FindRange(currentLevel);
    return range ? ThresholdRange{Thresholds()[*range], Thresholds()[*range + 1]} : ThresholdRange{0, MaxLevel};
}

int TarvelonUpgradeInfo::GetProgressThresholdRangeIndex(int currentLevel) const {
    return FindRange(currentLevel).value_or(0);
}

bool TarvelonUpgradeInfo::IsThereThresholdAtLevel(int level) const {
    return Contains(Thresholds(), level);
}

bool TarvelonUpgradeInfo::CanBeDelayedAt(int level) const {
    return level >= FirstDelayedLevel && remote_settings::Current().UseDelayedUpgrades &&
           IsThereThresholdAtLevel(level);
}

bool TarvelonUpgradeInfo::HasUpgradeTimerAtLevel(int level) const {
    return CanBeDelayedAt(level) &&
           (Type != UpgradeType::Secondary || remote_settings::Current().UseDelayedCharacterUpgrades);
}

int TarvelonUpgradeInfo::GetUpgradeTimerSecondsAtLevel(int level, bool isEvent, int worldId, int chapterId) const {
    // No config is asked for when the level has no timer, and a config that is absent also ends in
    // `NoCooldown`.
    const auto* config = HasUpgradeTimerAtLevel(level) ? remote_settings::UpgradesCooldowns() : nullptr;
    return config ? config->GetCooldownSeconds(CooldownLevel(level, isEvent), isEvent, worldId, chapterId) : NoCooldown;
}

int TarvelonUpgradeInfo::GetSkipTimeSecondsAtLevel(int level, bool isEvent, int worldId, int chapterId) const {
    // Uses the wider check, so a secondary upgrade has a skip time even while
    // `UseDelayedCharacterUpgrades` is off.
    const auto* config = CanBeDelayedAt(level) ? remote_settings::UpgradesCooldowns() : nullptr;
    return config ? config->GetSkipSeconds(CooldownLevel(level, isEvent), isEvent, worldId, chapterId) : NoCooldown;
}

const UpgradeBlocker* TarvelonUpgradeInfo::GetBlockerAtLevel(int level) const {
    return FindBy(Blockers, &UpgradeBlocker::AtLevel, level);
}

ThresholdRange TarvelonUpgradeInfo::GetChapterRange(int chapter) const {
    ThresholdRange range{0, MaxLevel};
    for (const auto& blocker : Blockers) {
        if (!blocker.UpgradeDependencies.empty()) {
            continue;
        }
        // A blocker that waits for this chapter marks where its levels begin, and one for the next
        // chapter where they end. With blockers at 10 for chapter 1 and 25 for chapter 2, and a
        // `MaxLevel` of 50, chapter 0 spans 0 to 10, chapter 1 spans 10 to 25 and chapter 2 spans
        // 25 to 50.
        if (blocker.ChapterRequired == chapter) {
            range.start = blocker.AtLevel;
        } else if (blocker.ChapterRequired == chapter + 1) {
            // Returns at once, so the blocker for this chapter must come earlier in the list for
            // its start to count.
            return {range.start, blocker.AtLevel};
        }
    }
    return range;
}

bool TarvelonUpgradeInfo::NeedToChangeViewBetweenLevels(int previousLevel, int newLevel, int currentChapter) const {
    return std::ranges::any_of(Views, [&](const UpgradeViewInfo& view) {
        // The old level is excluded and the new one included: a view at 10 counts when going from
        // 9 to 10, but not from 10 to 11.
        return previousLevel < view.AtLevel && view.AtLevel <= newLevel && currentChapter >= view.ChapterId;
    });
}

const TarvelonUpgradeInfo* TarvelonUpgradesSet::TryGet(std::string_view upgradeId) const {
    return FindBy(Upgrades, &TarvelonUpgradeInfo::Id, upgradeId);
}

}  // namespace tarvelon
