/*
 * Checks how upgrades are priced, limited, delayed and counted, partly on records parsed from
 * short JSON texts and partly on a game that the fixture starts. The purchase tests go through
 * StartWith, which starts the game, sets the balance and notes the purchases announced; SetLevels
 * then puts the upgrades where a case needs them. Where a balance is checked, a level costs 10, so
 * money and levels can be compared directly. A level that has to wait is paid at once but arrives
 * during a later Step or RunFor, so the order of buying and stepping matters.
 */
#include "core/core_fixture.h"
#include "core/remote_settings/remote_settings.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Upgrades : CoreFixture {
    // The id has to exist in the current world, because the result of the lookup is dereferenced
    // as it is. Call it after Start.
    const TarvelonUpgradeInfo& Upgrade(const std::string& id) {
        return *World().CurrentWorldModel().GetUpgradeModel(id);
    }

    // The balance is written after Start, since the state that holds it belongs to the started
    // game. The list of purchases is not cleared, so a second call in the same test adds to it.
    void StartWith(double balance) {
        Start();
        State().CurrentValue = balance;
        listening = World().UpgradeBought.Subscribe([this](const std::string& id, int from, int to) {
            bought.push_back(fmt::format("{} {}>{}", id, from, to));
        });
    }

    std::vector<std::string> bought;
    // Stands after the list it fills, so it is destroyed first and its handler cannot outlive that
    // list.
    Subscription listening;
};

TEST_F(Upgrades, ACurveIsAPowerTimesTheTiersReached) {
    const auto upgrade = FromJson<TarvelonUpgradeInfo>(R"({"AddLevelToCalculations": 5, "MathModel": {"Tiers": [
        {"AtLevel": 10, "UnlockPriceMultiplayer": 2}, {"AtLevel": 20, "UnlockPriceMultiplayer": 3, "ActiveIncomeMultiplayer": 4}]}})");
    // AddLevelToCalculations shifts the level before anything else: 4 counts as 9, which is still
    // below the tier at 10.
    EXPECT_DOUBLE_EQ(upgrade.GetPurchasePrice(4, 1.0f), std::pow(1.08, 9));
    // Level 5 counts as 10 and reaches the first tier. Its factor 2 and the argument 0.5 cancel
    // out, which leaves the bare power.
    EXPECT_DOUBLE_EQ(upgrade.GetPurchasePrice(5, 0.5f), std::pow(1.08, 10));
    // Level 15 counts as 20, so both tiers are reached and their factors multiply: 2 * 3 = 6.
    EXPECT_DOUBLE_EQ(upgrade.GetPurchasePrice(15, 1.0f), 6 * std::pow(1.08, 20));
    // A factor that a tier leaves out counts as 1. The first tier has none for active income, so
    // only the 4 of the second is left, and passive income has none at all.
    EXPECT_DOUBLE_EQ(upgrade.GetActiveIncomeDeltaFactor(15), 4 * std::pow(1.06, 20));
    EXPECT_DOUBLE_EQ(upgrade.GetPassiveIncomeDeltaFactor(15), std::pow(1.04, 20));
}

TEST_F(Upgrades, ThresholdsComeFromTheListElseTheViewsElseTheChapterBlockers) {
    const auto read = [](const std::string& members) {
        return FromJson<TarvelonUpgradeInfo>(R"({"MaxLevel": 100, "Blockers": [
            {"AtLevel": 25, "ChapterRequired": 1}, {"AtLevel": 50}])" +
                                             members + "}");
    };
    // Without a list or views, the blocker at 25 counts because it requires a chapter, and the one
    // at 50 does not. The ends 0 and MaxLevel are added.
    EXPECT_THAT(read("").Thresholds(), ElementsAre(0, 25, 100));
    // Views may come unsorted and repeated: 30, 10, 30 becomes 10, 30 between the two ends. The
    // blocker at 25 no longer has a say.
    EXPECT_THAT(read(R"(, "Views": [{"AtLevel": 30}, {"AtLevel": 10}, {"AtLevel": 30}])").Thresholds(),
                ElementsAre(0, 10, 30, 100));

    const auto listed = read(R"(, "ProgressThresholds": [0, 25, 50, 100])");
    // A level on a threshold belongs to the range that begins there, so 25 gives 25 to 50 with
    // index 1. At the last threshold no range is left, and 100 gets the whole span with index 0.
    const int cases[][4] = {{0, 0, 25, 0}, {25, 25, 50, 1}, {99, 50, 100, 2}, {100, 0, 100, 0}};
    for (const auto& [level, start, end, index] : cases) {
        EXPECT_THAT(listed.GetProgressThresholds(level), testing::FieldsAre(start, end));
        EXPECT_EQ(listed.GetProgressThresholdRangeIndex(level), index);
    }
}

TEST_F(Upgrades, DelaysFollowTheBuiltInTables) {
    auto upgrade = FromJson<TarvelonUpgradeInfo>(R"({"ProgressThresholds": [0, 1, 60, 125, 200, 260]})");
    EXPECT_EQ(upgrade.GetUpgradeTimerSecondsAtLevel(60, false, 0, 1), NoCooldown) << "before the configuration is in";
    Start();
    // A skip is worth a third of the delay, as 240 gives 80, but the short delay of 10 stays
    // whole. Level 61 has no delay because it is no threshold, and level 1 has none although it is
    // one.
    const struct {
        int level;
        bool isEvent;
        int world, chapter, delay, skip;
    } cases[] = {{60, false, 0, 1, 240, 80},    {60, false, 5, 0, 3600, 1200}, {125, false, 0, 0, 10, 10},
                 {200, false, 4, 0, 1200, 400}, {125, true, 100, 0, 600, 200}, {260, true, 100, 0, 3600, 1200},
                 {1, false, 0, 0, -1, -1},      {61, false, 0, 0, -1, -1}};
    for (const auto& [level, isEvent, world, chapter, delay, skip] : cases) {
        EXPECT_EQ(upgrade.GetUpgradeTimerSecondsAtLevel(level, isEvent, world, chapter), delay) << level;
        EXPECT_EQ(upgrade.GetSkipTimeSecondsAtLevel(level, isEvent, world, chapter), skip) << level;
    }
    // The same level, world and chapter gave 240 above, so the type alone takes the delay away.
    upgrade.Type = UpgradeType::Secondary;
    EXPECT_EQ(upgrade.GetUpgradeTimerSecondsAtLevel(60, false, 0, 1), NoCooldown);

    const auto& chapters = *remote_settings::ChapterCooldowns();
    EXPECT_EQ(chapters.GetCooldownSeconds(0, 2), 1800);
    EXPECT_EQ(chapters.GetSkipSeconds(20, 9), 1200);
    EXPECT_EQ(chapters.GetCooldownSeconds(7, 1), NoCooldown);
}

TEST_F(Upgrades, TheServerCanChangeCurvesPricesAndDelays) {
    // The last value is faulty on purpose: "one" is no chapter number.
    services.remoteConfig.values = {{"BalancesGroup", "1"},
                                    {"GlobalUpgradesPriceFactor", "2"},
                                    {"ExperimentName", "spring"},
                                    {"UpgradesCooldownsConfig", R"({"DefaultCooldown": 7, "WorldOverrides": null})"},
                                    {"ChaptersCooldownsConfig", R"({"0": {"one": [1, 2]}})"}};
    Start();
    RunFor(0.1);
    // The factor 2 alone takes the lamp from 10 to 20. The well ends at 14, so the balance group
    // has changed its curve as well.
    EXPECT_EQ(Upgrade("well").GetPurchasePrice(1, 1.0f), 14);
    EXPECT_EQ(Upgrade("lamp").GetPurchasePrice(1, 1.0f), 20);
    EXPECT_EQ(Upgrade("well").GetUpgradeTimerSecondsAtLevel(2, false, 0, 0), 7);
    EXPECT_EQ(services.attribution.globals["ab_cfg"], "spring_none");
    // One bad key discards the whole chapter setting, which leaves no cooldown and one error with
    // the path of the key. The upgrade setting beside it still applies.
    EXPECT_EQ(World().CurrentWorldModel().GetChapterMoveTime(1), NoCooldown);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("$.0.one")));
}

TEST_F(Upgrades, BuyingInBulkStopsAtTheBalanceAThresholdOrABlocker) {
    // Buying in bulk needs more than the price: 10 buys no robe, while 20.5 buys two. With money
    // to spare, the well stops at level 2, where a delay begins, and the lamp at 1 until the well
    // has a level, then at 3, the limit of the chapter. A well at its limit of 4 and an unknown id
    // give 0.
    const struct {
        const char* id;
        int wellLevel;
        double balance;
        int levels;
    } cases[] = {{"robe", 0, 10, 0},   {"robe", 0, 20.5, 2}, {"well", 0, 1000, 2},   {"lamp", 0, 1000, 1},
                 {"lamp", 1, 1000, 3}, {"well", 4, 1000, 0}, {"nothing", 0, 1000, 0}};
    for (const auto& [id, wellLevel, balance, levels] : cases) {
        StartWith(balance);
        SetLevels({{"well", wellLevel}});
        EXPECT_EQ(World().PurchaseMaxUpgrades(id), levels) << id;
        EXPECT_EQ(World().CurrentIncome(), balance - 10 * levels) << id;
    }
}

TEST_F(Upgrades, OneLevelCanBeBoughtWithTheLastPrayer) {
    StartWith(10);
    SetLevels({{"lamp", 1}});
    // The two are the well and the robe. The lamp is at its blocker, as the well is still at 0.
    EXPECT_EQ(World().GetUniqueUpgradesCountAvailableToBuy(), 2) << "the lamp waits for the well";
    // A single purchase may use up the balance exactly, 10 for 10, unlike a purchase in bulk.
    EXPECT_TRUE(World().PurchaseOneUpgrade("well"));
    EXPECT_FALSE(World().PurchaseOneUpgrade("well"));
    EXPECT_EQ(World().CurrentIncome(), 0);
    EXPECT_FALSE(World().HasAvailableToBuyUpgrades());
    EXPECT_EQ(World().GetRandomAvailableToBuyUpgradeId(), std::nullopt);
}

TEST_F(Upgrades, ALevelAtAThresholdIsPaidNowAndEarnsFromTheFrameItArrives) {
    // Two levels cost 20, and the 1 left over is needed because a bulk purchase does not spend the
    // last of the balance.
    StartWith(21);
    World().PurchaseMaxUpgrades("well");
    EXPECT_EQ(World().GetUpgradeDelayLeft("well"), 10);
    RunFor(10, 1);
    // After the full ten seconds the income is still that of level 1. The next frame brings level
    // 2 and its income together.
    EXPECT_EQ(World().IncomePerSecond(), 4);
    Step();
    EXPECT_EQ(World().IncomePerSecond(), 6);
    EXPECT_THAT(bought, ElementsAre("well 0>1", "well 1>2"));
    EXPECT_FALSE(State().HasDelayedUpgrades);
    EXPECT_FALSE(World().SpeedUpUpgradeDelay("well"));
}

TEST_F(Upgrades, ASpeedUpOrThePassEndsADelayEarly) {
    StartWith(1000);
    World().PurchaseMaxUpgrades("well");
    Step();
    EXPECT_FALSE(World().PurchaseOneUpgrade("well")) << "the awaited level is not sold twice";
    EXPECT_TRUE(World().SpeedUpUpgradeDelay("well"));
    Step();
    EXPECT_EQ(World().GetUpgradeLevel("well"), 2);

    // Buys from 2 up to 4. The offer bought next, not the passing of time, lets the level in on
    // the following frame.
    World().PurchaseMaxUpgrades("well");
    Step();
    Shop().PurchaseInnap(game.Shop.NoAdsOffer.Id, {});
    Step();
    EXPECT_EQ(World().GetUpgradeLevel("well"), 4);
    World().SetUpgradeLevel("lamp", 6, false);
    EXPECT_EQ(World().GetUpgradeLevel("lamp"), 6);
}

TEST_F(Upgrades, SecondaryLevelsMakeHoliness) {
    StartWith(1000);
    std::vector<bool> levelUps;
    const auto hearing = World().CharacterProgressUpdated.Subscribe([&](bool up) { levelUps.push_back(up); });
    for (const char* id : {"robe", "well", "robe"}) {
        World().PurchaseOneUpgrade(id);
    }
    World().AddUpgradeLevel("robe", 1);
    // Two robe levels make one character level, so the second robe reports a level up and the
    // third does not. The well is not secondary and reports nothing.
    EXPECT_THAT(levelUps, ElementsAre(false, true, false));
    // Three robe levels are one character level and half of the next. Of the four that the world
    // offers, they are 0.75.
    EXPECT_EQ(World().CharacterLevelProgress(), 0.5f);
    EXPECT_EQ(World().CharacterTotalProgress(), 0.75f);

    using enum RewardState;
    const auto states = [&] {
        std::vector<RewardState> byLevel;
        for (int level = 0; level <= 3; ++level) {
            byLevel.push_back(World().GetCharacterRewardState(level));
        }
        return byLevel;
    };
    // Level 0 has no reward and level 3 lies beyond the last one. Level 1 has been reached, level
    // 2 has not.
    EXPECT_THAT(states(), ElementsAre(None, Unlocked, Locked, None));
    State().GatharedCharacterLevelRewards = {1};
    EXPECT_THAT(states(), ElementsAre(None, Gathered, Locked, None));
}

TEST_F(Upgrades, AFillCountsOnlyTheLevelsOfTheChapter) {
    Start();
    const struct {
        int chapter, level;
        float fill;
    } cases[] = {{0, 2, 2.0f / 3}, {0, 3, 1}, {1, 3, 0}, {1, 4, 1.0f / 3}, {1, 6, 1}};
    // The lamp may reach 3 in chapter 0 and 6 in chapter 1, so the later fill is counted from 3:
    // level 4 is 1 of 3, and level 3 is empty again.
    for (const auto& [chapter, level, fill] : cases) {
        World().JumpToChapter(chapter);
        SetLevels({{"lamp", level}});
        EXPECT_FLOAT_EQ(Worlds().GetWorldData(0, false)->CalcUpgradeFillPercent("lamp"), fill) << level;
    }
}

TEST_F(Upgrades, AttributionHearsOfEachTenthAndOnceOfEveryUpgradeOwned) {
    StartWith(1000);
    // The list is matched as a whole below, so whatever was sent during the start has to go first.
    services.attribution.events.clear();
    for (const char* id : {"well", "lamp", "robe"}) {
        World().PurchaseOneUpgrade(id);
    }
    // Each purchase is one of the chapter's 9 levels: 11, 22 and 33 percent, reported as 10, 20
    // and 30. The third also gives the last of the three upgrades its first level, and the event
    // for that comes before the 30.
    EXPECT_THAT(services.attribution.events, ElementsAre(HasSubstr("upgrade_fill=10"), HasSubstr("upgrade_fill=20"),
                                                         HasSubstr("wq11ac"), HasSubstr("upgrade_fill=30")));
    EXPECT_EQ(services.attribution.globals["g_upgrade"], "30");
}

}  // namespace
}  // namespace tarvelon
