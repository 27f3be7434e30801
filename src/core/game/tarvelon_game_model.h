/*
 * Holds the game-wide tuning as plain data, with a default for each plain number, so a model that
 * sets nothing still has defined values. The nested records describe income during an absence and
 * the prayer boosts, and the methods only read them. GetPrayerBoost hands out a reference into
 * PrayerBoosts, so that list must not change while a caller holds one.
 */
#pragma once

#include <string>
#include <vector>

#include "core/rewards/reward_template.h"
#include "engine/record.h"
#include "toolkit/asset_mapping.h"
#include "toolkit/ranges.h"

namespace tarvelon {

/// The tuning that belongs to no one world. Periods and delays are in seconds; an income factor is a multiple of the
/// base passive income per second.
struct TarvelonGameModel {
    // One stretch of an absence, from the end of the tier before it to its own end. With tiers
    // that end at 3600 and 7200, an absence of 5000 seconds spends 3600 in the first and 1400 in
    // the second.
    struct AbsenceTier {
        /// Where the tier ends, counted from the start of the absence.
        double AbsenceDurationSec = 0;
        // At 0.5, a base income of 200 per second gives 100 for each second in the tier.
        float IncomeFactor = 0;

        TARVELON_RECORD(AbsenceDurationSec, IncomeFactor)
    };

    // One prayer boost and the places where it is available. The world must be in its list, and so
    // must the chapter unless it is negative. With worlds {1} and chapters {0, 2}, world 1 is
    // refused in chapter 1 but passes with chapter -1.
    struct PrayerBoostInfo {
        // The key for both lookups. It should be unique, as they give back a single boost.
        std::string EffectId;
        SpriteAssetMapping ButtonIcon;
        SpriteAssetMapping Art;
        SpriteAssetMapping TopArt;
        float BaseDuration = 0;
        float IncomeFactor = 0;
        /// Colours are "#RRGGBB".
        std::string TimerColor;
        std::string ActiveCountersColor;
        // An empty list refuses chapters from 0 up, so that only a negative chapter gets past it.
        std::vector<int> MainWorldAvailableChapterIds;
        // Checked whatever the chapter is, so an empty list keeps the boost out of every world.
        std::vector<int> AvailableWorldIds;

        /// A negative chapter stands for any.
        bool Available(int worldId, int chapterIndex) const;

        TARVELON_RECORD(EffectId, ButtonIcon, Art, TopArt, BaseDuration, IncomeFactor, TimerColor, ActiveCountersColor,
                        MainWorldAvailableChapterIds, AvailableWorldIds)
    };

    // Two minutes by default.
    double MinAbsenceTimeToShowWelcomePopup = 120;
    /// By increasing end. Time beyond the last one earns nothing.
    std::vector<AbsenceTier> AbsenceTiers;
    int WorldGoalsCount = 3;

    int StartEventId = 0;
    int MinTimeoutBetweenEventsSec = 0;
    int StartWorldChapterToStartEvent = 0;
    int MinSessionToStartEvent = 0;

    std::string RateAppIosUrl;
    std::string RateAppAndroidUrl;
    std::string SupportUrl;
    std::string ChatUrl;
    std::string PicturesUrl;
    std::string SongsUrl;
    std::string ClipsUrl;
    int ChatGoldReward = 0;
    int PicturesGoldReward = 0;
    int SongsGoldReward = 0;
    int ClipsGoldReward = 0;

    /// In the order they are offered.
    std::vector<PrayerBoostInfo> PrayerBoosts;
    FloatRange PrayerAppearPeriodRange;
    FloatRange PrayerAcceptDelayRange;

    FloatRange QuickTimeDonateDurationRange;
    float QuickTimeDonateAppearPeriodMin = 0;
    float QuickTimeDonateReduceAppearPeriodPerAvailableCollectable = 1;
    FloatRange QuickTimeDonateAppearPeriodRange;
    FloatRange QuickTimeBasedIncomePerSecondFactorRange;
    FloatRange QuickTimeMinMovementSpeed;
    FloatRange QuickTimeMaxMovementSpeed;
    FloatRange QuickTimeMovementSpeedAcceleration;
    float QuickTimeBoosterSpawnProbability = 0;
    FloatRange QuickTimeBoosterStartTimeout;
    FloatRange QuickTimeBoosterAppearMinTimeout;

    FloatRange AngelGuardianRewardFromBaseIncomeFactorRange;
    FloatRange AngelGuardianTargetIncomeFromBaseIncomeFactorRange;

    FloatRange PresentAppearPeriodRange;
    FloatRange PresentAcceptDelayRange;
    FloatRange PresentIncomeFromIncomePerSecondFactorRange;

    FloatRange ADIncomeAppearPeriodRange;
    FloatRange ADIncomeAcceptDelayRange;
    FloatRange ADIncomeFromIncomePerSecondFactorRange;
    FloatRange ADGoldAppearPeriodRange;
    FloatRange ADGoldAcceptDelayRange;
    IntRange ADGoldForADBonusRange;
    FloatRange ADBoosterAppearPeriodRange;
    FloatRange ADBoosterAcceptDelayRange;
    RewardTemplate BoostersForADRewardsTemplate;

    // One hour by default. This is apart from the day over which the game state provider counts
    // the usages.
    int DoubleActiveIncomeDurationSeconds = 3600;
    int DoublePassiveIncomeDurationSeconds = 3600;

    /// An empty record for an id that is not listed.
    const PrayerBoostInfo& GetPrayerBoost(std::string_view effectId) const;
    /// -1 for an id that is not listed.
    int GetPrayerBoostIndex(std::string_view effectId) const;

    // Names each tuning field declared above. A new field has to be added here as well, or it
    // stays outside the record.
    TARVELON_RECORD(MinAbsenceTimeToShowWelcomePopup, AbsenceTiers, WorldGoalsCount, StartEventId,
                    MinTimeoutBetweenEventsSec, StartWorldChapterToStartEvent, MinSessionToStartEvent, RateAppIosUrl,
                    RateAppAndroidUrl, SupportUrl, ChatUrl, PicturesUrl, SongsUrl, ClipsUrl, ChatGoldReward,
                    PicturesGoldReward, SongsGoldReward, ClipsGoldReward, PrayerBoosts, PrayerAppearPeriodRange,
                    PrayerAcceptDelayRange, QuickTimeDonateDurationRange, QuickTimeDonateAppearPeriodMin,
                    QuickTimeDonateReduceAppearPeriodPerAvailableCollectable, QuickTimeDonateAppearPeriodRange,
                    QuickTimeBasedIncomePerSecondFactorRange, QuickTimeMinMovementSpeed, QuickTimeMaxMovementSpeed,
                    QuickTimeMovementSpeedAcceleration, QuickTimeBoosterSpawnProbability, QuickTimeBoosterStartTimeout,
                    QuickTimeBoosterAppearMinTimeout, AngelGuardianRewardFromBaseIncomeFactorRange,
                    AngelGuardianTargetIncomeFromBaseIncomeFactorRange, PresentAppearPeriodRange,
                    PresentAcceptDelayRange, PresentIncomeFromIncomePerSecondFactorRange, ADIncomeAppearPeriodRange,
                    ADIncomeAcceptDelayRange, ADIncomeFromIncomePerSecondFactorRange, ADGoldAppearPeriodRange,
                    ADGoldAcceptDelayRange, ADGoldForADBonusRange, ADBoosterAppearPeriodRange,
                    ADBoosterAcceptDelayRange, BoostersForADRewardsTemplate, DoubleActiveIncomeDurationSeconds,
                    DoublePassiveIncomeDurationSeconds)
};

}  // namespace tarvelon
