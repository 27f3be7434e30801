/*
 * Checks what is written to the preferences, when it is written and what a start makes of stored
 * text, including text no sound game would leave. The fake preferences keep current values apart
 * from flushed ones, and the checks on stored records read the flushed side. StartWith seeds both
 * and boots the game on them, while a plain Start in the middle of a test acts as a restart.
 * Broken or impossible records must cost at most one error and leave a world that can be played.
 */
#include <nlohmann/json.hpp>

#include "core/core_fixture.h"
#include "services/audio/i_audio_service.h"

namespace tarvelon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Saves : CoreFixture {
    // The old game is stopped first so that nothing it writes can replace the seeded value, and
    // errors are cleared so that the tests count those of the new start alone.
    void StartWith(std::string_view key, FakePreferences::Values::mapped_type value) {
        Stop();
        preferences.values = preferences.flushed = {{std::string(key), std::move(value)}};
        errors.clear();
        Start();
    }

    nlohmann::json Stored(const std::string& key) {
        // Throws when the key was not flushed, which fails the test instead of comparing with an
        // empty record.
        return nlohmann::json::parse(std::get<std::string>(preferences.flushed.at(key)));
    }
};

TEST_F(Saves, AWorldIsStoredInTheFormThatOtherProgramsRead) {
    TarvelonWorldState state(3, 100.5);
    // A level with an end time is still being built, so it is stored as the level already reached,
    // 24, beside the time at which 25 is due.
    state.SetUpgradeLevel("well", 25, 700);
    state.ActiveBonuses.push_back({Bonus::PrayersBonus, 90, 30, 1.5f});
    state.ActiveGoals.push_back({.GoalType = static_cast<Goal>(3), .TargetValue = 5});
    state.GatherCollectable("acorn");
    // The waiting income is left out of the stored form on purpose of the comparison below, which
    // lists no such field.
    state.AbsenceIncome = 5;
    // Both sides are parsed, so the order of fields is free, but their names are not: spellings
    // such as "GatharedCharacterLevelRewards" are part of the format.
    EXPECT_EQ(nlohmann::json::parse(ToJson(state)), nlohmann::json::parse(R"({
        "WorldId": 3, "CurrentValue": 0, "LastProcessTime": 100.5, "HasDelayedUpgrades": true,
        "InstalledUpgrades": [{"Id": "well", "Level": 24, "EndUpgradingTimeSec": 700}],
        "CurrentChapter": 0, "RunIndex": 0, "MovingChapterEndTimeSec": -1,
        "AngelGuardianReward": 0, "AngelGuardianGatheredValue": 0, "AngelGuardianTargetValue": 0,
        "ActiveBonuses": [{"BonusType": 10, "StartTime": 90, "DurationSeconds": 30, "EffectValue": 1.5,
                           "ApplyForPassiveIncome": true, "ApplyForActiveIncome": true}],
        "WorldGoalIndex": 0,
        "ActiveGoals": [{"GoalType": 3, "StartValue": 0, "CurrentValue": 0, "TargetValue": 5, "IncomeReward": 0, "ItemId": null}],
        "Collectables": [{"CollectableId": "acorn", "GatheredCount": 1, "GatheredRewardIndex": -1}],
        "PlayedCutSceneIds": [], "GatharedCharacterLevelRewards": [],
        "LastFinishChapterRewardGatheredIndex": -1, "IsFinishRewardGathared": false})"));
}

TEST_F(Saves, AWorldIsWrittenOnceAFrameAndUnderAWelcomeBackOnlyOnLeaving) {
    Start();
    EXPECT_TRUE(World().SaveProgress(false));
    // Passing true does not lift the limit of one write in a frame.
    EXPECT_FALSE(World().SaveProgress(true));
    Step(2);
    // A gap of 500 seconds is an absence, and while its income waits an ordinary save is turned
    // down.
    Step(500);
    EXPECT_FALSE(World().SaveProgress(false));
    engine::Loop().SetFocus(false);
    // Losing focus writes after all, but with the 6 earned in the first two seconds and without
    // the waiting income.
    EXPECT_EQ(Stored("TarvelonWorld_0")["CurrentValue"], 6);

    Start();
    // The 1500 is 3 * 500, so the stored time must still be that from before the absence; a later
    // one would lose the offer.
    EXPECT_EQ(State().AbsenceIncome, 1500) << "what was waiting is offered again";
}

TEST_F(Saves, ARefusedWriteIsReported) {
    Start();
    preferences.refusesWrites = true;
    // The result tells the caller that the write failed, and the error names the key.
    EXPECT_FALSE(World().SaveProgress(true));
    EXPECT_THAT(errors, Contains(HasSubstr("TarvelonWorld_0")));
}

TEST_F(Saves, UnreadableTextIsKeptAsideBeforeAFreshRecordTakesItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"TarvelonWorld_0", "Cannot load existing state for world 0"},
        {"TarvelonGameSave", "Cannot load existing game state"},
        {"TarvelonGameEventsSave", "Cannot load existing game events state"},
    };
    for (const auto& [key, error] : cases) {
        // The text lacks its closing brace, so it cannot be parsed under any of the three keys.
        StartWith(key, R"({"CurrentValue": 12)");
        RunFor(1);
        // This save puts a fresh record under the key, so the old text survives only if it was
        // copied aside beforehand.
        World().SaveProgress(true);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), error), 1);
        EXPECT_EQ(preferences.GetString(key + ".unreadable"), R"({"CurrentValue": 12)");
    }
}

TEST_F(Saves, AWorldOrChapterThatTheContentLacksFallsBackWithOneError) {
    StartWith("TarvelonLastWorldId", 77);
    EXPECT_EQ(World().CurrentWorldId(), 0);
    EXPECT_EQ(errors.size(), 1);

    StartWith("TarvelonWorld_0", R"({"CurrentChapter": 9, "CurrentValue": 12})");
    // Chapter 9 does not exist and becomes chapter 1, while the money in the same record is kept.
    EXPECT_EQ(World().CurrentChapterId(), 1);
    EXPECT_EQ(World().CurrentIncome(), 12);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(Saves, NoStoredNumberKeepsAChapterFromBeingPlayedThrough) {
    const std::string discount =
        game.Shop.GetFirstPermanentUpgradesInfo(PermanentUpgrade::ReduceSceneUpgradesCosts)->Id;
    // Each record carries numbers that could spoil prices, income or waiting times: not-a-number
    // texts, the largest integers, times far in the future, unknown ids and kinds, and negative
    // levels. A discount at level -2000000000, for example, would raise prices beyond reach if it
    // were used as it stands.
    const std::pair<std::string, std::string> cases[] = {
        {"TarvelonWorld_0", R"({"CurrentValue": "NaN", "LastProcessTime": "NaN", "InstalledUpgrades": null})"},
        {"TarvelonWorld_0", R"({"CurrentValue": "-Infinity", "LastProcessTime": 1e300, "CurrentChapter": -4})"},
        {"TarvelonWorld_0",
         R"({"RunIndex": 2147483647, "WorldGoalIndex": 2147483647, "MovingChapterEndTimeSec": 1e300})"},
        {"TarvelonWorld_0",
         R"({"InstalledUpgrades": [null, {"Id": null, "Level": 2147483647}, {"Id": "robe", "Level": -9},
                                {"Id": "well", "Level": 2147483647, "EndUpgradingTimeSec": 5}]})"},
        {"TarvelonWorld_0",
         R"({"InstalledUpgrades": [{"Id": "well", "Level": 1, "EndUpgradingTimeSec": 9000000000000000000}]})"},
        {"TarvelonWorld_0", R"({"ActiveBonuses": [{"BonusType": 2, "StartTime": 1e11, "EffectValue": -5},
                                {"BonusType": 10, "StartTime": "NaN", "EffectValue": "NaN"}, {"BonusType": 99}]})"},
        {"TarvelonGameSave",
         R"({"EquippedShieldIds": [null, "lost"], "PermanentUpgrades": [{"UpgradeId": "lost", "Level": 3},
                                 {"UpgradeId": ")" +
             discount + R"(", "Level": -2000000000}]})"},
    };
    for (const auto& [key, text] : cases) {
        StartWith(key, text);
        // A record with an old time may leave an absence waiting, and a world earns nothing until
        // that is accepted.
        World().AcceptAbsenceIncome(1);
        // Steps of one second stay below the length of an absence. The limit of 200 ends the loop
        // when a chapter cannot be completed, and the unlock below then fails with the text of the
        // record.
        for (int second = 0; second < 200 && !World().CanUnlockNextChapter(); ++second) {
            Step(1);
            for (const char* id : {"well", "lamp", "robe"}) {
                World().PurchaseMaxUpgrades(id);
            }
        }
        EXPECT_TRUE(World().UnlockNextChapter()) << text;
        EXPECT_TRUE(std::isfinite(World().CurrentIncome())) << text;
    }
}

TEST_F(Saves, WhatSpansWorldsSurvivesAKill) {
    const auto& discount = *game.Shop.GetFirstPermanentUpgradesInfo(PermanentUpgrade::ReduceSceneUpgradesCosts);
    Start();
    Game().SetIsMusicOn(false);
    Game().SetFlag("DiscordRewarded", 1);
    Game().UnlockShield("sun");
    Game().SetEquippedShieldId("sun", 2);
    Game().IncreasePermanentUpgradeLevel(discount.Id);
    Game().AddActiveIncomeBonusUsage();
    EXPECT_TRUE(Game().SetFreeChestOpened());
    Step(3600);

    Start();
    EXPECT_EQ(Game().SessionNumber(), 2);
    EXPECT_TRUE(Get<IAudioService>().MuteMusic());
    EXPECT_FALSE(Get<IAudioService>().MuteSound());
    EXPECT_EQ(preferences.GetInt("Flag_DiscordRewarded"), 1);
    // Sockets before the equipped one are stored as null, so the position in the list is the
    // number of the socket.
    EXPECT_EQ(Stored("TarvelonGameSave")["EquippedShieldIds"].dump(), R"([null,null,"sun"])");
    EXPECT_TRUE(Game().NewShieldIds().empty());
    // One level was bought, so the cost factor falls by one ValuePerLevel.
    EXPECT_FLOAT_EQ(World().FinalSceneUpgradesCostFactor(), 1 - discount.ValuePerLevel);
    // The hour before the restart counts towards the wait for the next chest, which therefore
    // cannot be opened yet.
    EXPECT_EQ(Game().FreeChestTimeout(), game.Shop.FreeChestTimeoutSeconds - 3600);
    EXPECT_FALSE(Game().SetFreeChestOpened());

    Step(86400);
    Game().AddActiveIncomeBonusUsage();
    // The earlier use is more than a day old and is dropped when the new one is added. No step
    // comes between, so the list must be flushed at once.
    EXPECT_THAT(Stored("TarvelonGameSave")["DoubleActiveIncomeUsagesTime"].get<std::vector<double>>(),
                ElementsAre(Now()));
}

TEST_F(Saves, EachSwitchAndMarkHasAKeyOfItsOwn) {
    const struct {
        const char* key;
        void (IGameStateDataProvider::*set)(bool);
        bool (IGameStateDataProvider::*get)() const;
        bool atFirst;
    } cases[] = {
        {"MusicOn", &IGameStateDataProvider::SetIsMusicOn, &IGameStateDataProvider::IsMusicOn, true},
        {"SoundsOn", &IGameStateDataProvider::SetIsSoundOn, &IGameStateDataProvider::IsSoundOn, true},
        {"VibrationOn", &IGameStateDataProvider::SetIsVibrationOn, &IGameStateDataProvider::IsVibrationOn, true},
        {"WasGameFinished", &IGameStateDataProvider::SetWasGameFinished, &IGameStateDataProvider::WasGameFinished,
         false}};
    Start();
    // Switches stay flipped from one case to the next. If two shared a key, the later one would no
    // longer show its first value.
    for (const auto& [key, set, get, atFirst] : cases) {
        EXPECT_EQ((Game().*get)(), atFirst) << key;
        (Game().*set)(!atFirst);
        Start();
        EXPECT_EQ((Game().*get)(), !atFirst) << key;
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(preferences.GetInt(key, -1), !atFirst) << key;
    }
    // By now sounds and vibration are off, and the audio service must follow the stored switches.
    EXPECT_TRUE(Get<IAudioService>().MuteSound());
    EXPECT_FALSE(Get<IAudioService>().Vibrate());
}

}  // namespace
}  // namespace tarvelon
