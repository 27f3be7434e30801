/*
 * Drives the goals service of a running world and checks how goals are filled, fulfilled, paid and
 * replaced. A test shapes the content first, since StartWith puts the presets into world 0 before
 * it starts the game, then acts on the world or its record and lets time pass. Goals are asked for
 * by index, so their order in the list matters to the checks. One test calls GoalsFactory directly
 * instead, with pinned ranges that make the drawn numbers predictable.
 */
#include "core/bonuses/i_world_bonuses_service.h"
#include "core/goals/goals_factory.h"
#include "core/goals/i_world_goals_service.h"
#include "core_fixture.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;

struct Goals : CoreFixture {
    Goals() { game.CutScenes = {}; }

    IWorldGoalsService& Service() { return Get<IWorldGoalsService>(); }
    const IGoal& GoalAt(int index) { return *Service().GetActiveGoal(index); }

    // The presets must be in the model before Start, and the Step after it gives the world a first
    // frame before a test reads a goal.
    void StartWith(std::vector<GoalPreset> presets) {
        game.Worlds.WorldModels[0].GoalsPresets = GoalsPresetsModel{std::move(presets)};
        Start();
        Step();
    }

    // Press and release happen with no time between them, so a tap adds no time spent holding.
    void Tap() {
        World().SetActiveState(true);
        World().SetActiveState(false);
    }
};

TEST_F(Goals, EachKindIsFulfilledByItsOwnDeed) {
    const auto bonuses = [&]() -> auto& {
        return Get<IWorldBonusesService>();
    };
    const auto buyWell = [&] { World().PurchaseOneUpgrade("well"); };
    const struct {
        GoalPreset preset;
        std::function<void()> deed;
        // The text expected after the deed. For ReceiveIncome and ActiveIncomeDuration it equals
        // the target although the run goes on past it, and for the two doubling goals it is empty.
        std::string shown;
    } cases[] = {
        {{Goal::CollectPrayers, 1}, [&] { bonuses().GatherQuickTimeDonate({}); }, "1"},
        {{Goal::ActiveIncomeDuration, 1.5f}, [&] { World().SetActiveState(true); }, "1.5"},
        {{Goal::TapScreen, 1}, [&] { Tap(); }, "1"},
        {{Goal::DoubleActivePrayers, 1}, [&] { bonuses().AddDoubleActiveIncomeBonus(); }, ""},
        {{Goal::DoublePassivePrayers, 1}, [&] { bonuses().AddDoublePassiveIncomeBonus(); }, ""},
        {{Goal::IncreaseActiveIncome, 11}, [&] { State().BaseActiveIncomePerSecond = 11; }, "11"},
        {{Goal::IncreasePassiveIncome, 4}, buyWell, "4.0"},
        {{Goal::UpgradeItem, 1, 0, "well"}, buyWell, "1"},
        {{Goal::ReceiveIncome, 500}, [&] { State().CurrentValue += 500; }, "500"},
        {{Goal::SpendIncome, 10}, buyWell, "10"},
    };
    for (const auto& [preset, deed, shown] : cases) {
        SCOPED_TRACE(EnumName(preset.GoalType));
        // Each case begins with nothing flushed, so the world of the previous case is not carried
        // into this one.
        preferences.flushed = {};
        game.Game.WorldGoalsCount = 1;
        StartWith({preset});
        int announcements = 0;
        const auto fulfilled = Service().GoalFulfilled.Subscribe([&](int) { ++announcements; });
        // This money pays for the well in the cases that buy one, and stays far below the 500 that
        // ReceiveIncome asks for.
        State().CurrentValue = 20;
        RunFor(2);
        // Two seconds have passed without the deed, so a goal that is fulfilled by mere waiting
        // fails here.
        EXPECT_FALSE(Service().GatherGoalReward(0));

        deed();
        RunFor(2);
        // The world ran on after the goal was reached, so an announcement repeated on a later
        // frame would push the count above one.
        EXPECT_EQ(announcements, 1);
        EXPECT_EQ(GoalAt(0).Progress(), 1);
        EXPECT_EQ(GoalAt(0).ValueFormated(), shown);
    }
}

TEST_F(Goals, PresetsComeFirstAndAGatheredGoalIsPaidAndReplacedInPlace) {
    StartWith({{Goal::SpendIncome, 500}, {Goal::TapScreen, 2, 70}, {Goal::ReceiveIncome, 60}});
    Tap();
    // One of the two taps comes before the forced save and the restart, so the 0.5 read below has
    // to come from the stored goal.
    World().SaveProgress(true);
    Start();
    Step();
    EXPECT_EQ(GoalAt(1).Progress(), 0.5);
    EXPECT_EQ(GoalAt(1).NameKey(), "TapScreen_goal_name");

    Tap();
    EXPECT_TRUE(Service().GatherGoalReward(1));
    // The tolerance leaves room for the little the world earns by itself during the steps.
    EXPECT_NEAR(World().CurrentIncome(), 70, 1);
    // The newcomer must differ from the two goals still standing and also from the kind that was
    // just gathered.
    EXPECT_THAT(GoalAt(1).GoalType(),
                testing::Not(testing::AnyOf(Goal::SpendIncome, Goal::TapScreen, Goal::ReceiveIncome)));
    // The 70 just paid is more than the 60 that the third goal asks for; the step lets it be
    // counted.
    Step();
    EXPECT_TRUE(GoalAt(2).IsFulfilled()) << "the reward counts as income received";
    EXPECT_EQ(Service().GetActiveGoal(-1), nullptr);
    EXPECT_FALSE(Service().GatherGoalReward(3));

    Visit(1);
    Step();
    EXPECT_EQ(Service().GoalsCount(), 3);
    EXPECT_EQ(Service().FulfilledGoalsCount(), 0);
}

TEST_F(Goals, AGoalThatCannotBeReplacedIsNotPaidTwice) {
    game.Game.WorldGoalsCount = 2;
    // With no goal templates and both presets in use there is nothing to put in the place of a
    // gathered goal.
    game.Goals = {};
    StartWith({{Goal::TapScreen, 1, 70}, {Goal::SpendIncome, 5}});
    Tap();

    EXPECT_TRUE(Service().GatherGoalReward(0));
    // The gathered goal has left the list, so index 0 now means the unfulfilled SpendIncome goal
    // and a second call pays nothing.
    EXPECT_FALSE(Service().GatherGoalReward(0));
    EXPECT_EQ(Service().GoalsCount(), 1);
    EXPECT_EQ(GoalAt(0).GoalType(), Goal::SpendIncome);
    EXPECT_THAT(errors, ElementsAre("Cannot generate active goal state with 0 available goal types!"));
}

TEST_F(Goals, NoPlaceIsHeldByAGoalThatCouldNeverBeFulfilled) {
    // The record holds two goals of unknown kinds and a null, which must all give way to usable
    // goals. LastProcessTime is the present moment, so the restored world has no absence to
    // settle.
    preferences.SetString("TarvelonWorld_0",
                          fmt::format(R"({{"InstalledUpgrades": [{{"Id": "well", "Level": 4}}], "LastProcessTime": {},
        "ActiveGoals": [{{"GoalType": 77, "TargetValue": 1}}, null, {{"GoalType": -1}}]}})",
                                      ToSeconds(device.now - FirstDateTime)));
    StartWith({{Goal::UpgradeItem, 3, 0, "well"}});

    EXPECT_EQ(Service().GoalsCount(), 3);
    EXPECT_EQ(GoalAt(0).ItemId(), "well");
    // The stored well is at level 4 and the preset asks for 3, so the goal is fulfilled as soon as
    // it appears.
    EXPECT_TRUE(GoalAt(0).IsFulfilled());
}

TEST_F(Goals, ThePermanentUpgradeRaisesPresentAndFutureRewards) {
    const auto& upgrade = *game.Shop.GetFirstPermanentUpgradesInfo(PermanentUpgrade::GoalRewardsValue);
    // The presets outnumber the three places by one, so the last of them fills the gathered place
    // and shows the reward of a goal made after the upgrade.
    StartWith(std::vector<GoalPreset>(4, {Goal::TapScreen, 1, 100}));
    Game().IncreasePermanentUpgradeLevel(upgrade.Id);
    Game().IncreasePermanentUpgradeLevel(upgrade.Id);
    Tap();
    ASSERT_TRUE(Service().GatherGoalReward(0));

    for (const IGoal* goal : Service().GetActiveGoals()) {
        // Two levels add up before they multiply: with a ValuePerLevel of 0.1 a reward of 100
        // becomes 120.
        EXPECT_NEAR(goal->Reward(), 100 + 200 * upgrade.ValuePerLevel, 0.001);
    }
}

TEST_F(Goals, ADrawnGoalIsSizedByTheIncome) {
    Start();
    SetLevels({{"well", 1}, {"lamp", 6}, {"robe", 4}});
    State().BasePassiveIncomePerSecond = 250;
    State().BaseActiveIncomePerSecond = 8;
    // Income targets keep two leading digits: 37.3 * 250 = 9325 becomes 9300, and 250 * 1.25 =
    // 312.5 becomes 310. The active one is 8 * 1.5 = 12. A draw of 0.4 is too small for an upgrade
    // goal, which turns into ten taps and reports the error checked at the end.
    const struct {
        Goal kind;
        float drawn;
        Goal becomes;
        double start, target;
    } cases[] = {{Goal::ReceiveIncome, 37.3f, Goal::ReceiveIncome, 0, 9300},
                 {Goal::IncreaseActiveIncome, 0.5f, Goal::IncreaseActiveIncome, 8, 12},
                 {Goal::IncreasePassiveIncome, 0.25f, Goal::IncreasePassiveIncome, 250, 310},
                 {Goal::CollectPrayers, 2.5f, Goal::CollectPrayers, 0, 2},
                 {Goal::UpgradeItem, 12.4f, Goal::UpgradeItem, 1, 4},
                 {Goal::UpgradeItem, 0.4f, Goal::TapScreen, 0, 10}};
    for (const auto& [kind, drawn, becomes, start, target] : cases) {
        // Equal ends of a range leave the draw no choice, so the result can be compared exactly.
        const GoalsTemplatesModel templates{
            {{.GoalType = kind, .Range = {drawn, drawn}, .BasePassiveIncomeRewardFactor = {4, 4}}}};
        const ActiveGoalState goal = GoalsFactory::GenerateGoalState(kind, templates, World(), 2);
        // The reward is the same in each case: passive income 250 times the template's factor 4
        // times the 2 passed in gives 2000.
        EXPECT_EQ(std::tuple(goal.GoalType, goal.StartValue, goal.CurrentValue, goal.TargetValue, goal.IncomeReward),
                  std::tuple(becomes, start, start, target, 2000));
    }
    EXPECT_THAT(errors, ElementsAre("Cannot create upgrade goal! Switch to default goal!"));
}

TEST_F(Goals, AGoalWhoseRecordShrankUnderneathReadsAsNothingAndIsNeverWritten) {
    StartWith({{Goal::TapScreen, 1}, {Goal::SpendIncome, 500}, {Goal::ReceiveIncome, 60}});
    const auto shown = Service().GetActiveGoals();
    ASSERT_EQ(shown.size(), 3);

    // A restart or a repair may replace the record's list while the screens still hold the goals.
    std::vector kept{State().ActiveGoals.front()};
    // After the swap the record holds one goal and kept holds the old three, which the next line
    // destroys. A shown goal that still pointed at its old element would then read a dead object.
    State().ActiveGoals.swap(kept);
    kept = {};
    Tap();
    RunFor(1);

    EXPECT_EQ(Service().GoalsCount(), 1);
    EXPECT_EQ(Service().GetActiveGoal(2), nullptr);
    EXPECT_FALSE(shown[2]->IsFulfilled());
    EXPECT_EQ(shown[2]->Reward(), 0);
    EXPECT_EQ(shown[2]->Progress(), 0);
    EXPECT_FALSE(Service().GatherGoalReward(2));
    // The first goal still has its place in the shortened record, so the old handle goes on
    // working and sees the tap.
    EXPECT_TRUE(shown[0]->IsFulfilled());
}

}  // namespace
}  // namespace tarvelon
