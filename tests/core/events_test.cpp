/*
 * Checks timed events from the gate that lets them start to the prize for the final place,
 * including saves that cannot be resumed. A typical test starts the game, waits for an event,
 * enters its world with `Visit`, jumps ahead with `ComeBackAfter` and reads the outcome from
 * `AwaitFinish`. That order matters: the finish is caught from a signal, so it has to come after
 * the call that waits for it.
 */
#include "core/events/event_schedule.h"
#include "core/events/i_event_data_provider.h"
#include "core/goals/i_world_goals_service.h"
#include "core/leaderboard/i_leaderboard.h"
#include "core/shields/i_shields_service.h"
#include "core/state/tarvelon_states_loader.h"
#include "core_fixture.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto EventKey = TarvelonStatesLoader::ActiveEventSaveKey;

/// Three events of an hour each, an hour apart, open from the start. Places 1 to 3 pay 300, 200 and 100 gold.
struct Events : CoreFixture {
    // A `worldId` of 0 means that no finish has been heard yet, which works because world 0 is not
    // an event. A `place` of -1 means that the player never entered.
    struct Result {
        int worldId = 0;
        int place = 0;
        RewardSet prize;
    };

    Events() {
        game.CutScenes = {};
        game.Game.StartWorldChapterToStartEvent = game.Game.MinSessionToStartEvent = 0;
        game.Game.MinTimeoutBetweenEventsSec = 3600;
        for (const int id : {101, 102}) {
            game.Worlds.Add(FromJson<TarvelonWorldModel>(fmt::format(
                R"({{"WorldId": {}, "UpgradesSetsByChapter": [{{"Upgrades": []}}], "EventData": {{"EventDurationSeconds": 3600}}}})",
                id)));
        }
        for (TarvelonWorldModel& world : game.Worlds.EventModels) {
            world.EventData->ScoreRewards = {{50, Gold(5)}};
            world.EventData->FirstPlaceRewardsTemplate = Gold(300, 2);
            world.EventData->SecondPlaceRewardsTemplate = Gold(200, 2);
            world.EventData->ThirdPlaceRewardsTemplate = Gold(100);
        }
    }

    // Equal ends of the range fix the amount. A count above the one listed reward leaves a slot
    // for the game to fill: first place, with a count of 2, brings 300 gold and a shield.
    static RewardTemplate Gold(float amount, int count = 1) {
        return {count, {{Reward::Gold, 1, "", {amount, amount}}}};
    }

    IEventDataProvider& Provider() { return Get<IEventDataProvider>(); }

    /// Closes the game, opens it `seconds` later, and takes the welcome-back income.
    void ComeBackAfter(int seconds) {
        World().SaveProgress(true);
        // The fake server works out its time from the device's, so both clocks jump together.
        device.now += std::chrono::seconds(seconds);
        Start();
        RunFor(1);
        World().AcceptAbsenceIncome(1);
    }

    bool AnEventStarts() {
        return RunUntil([&] { return Provider().IsEventAvailable(); }, 20);
    }

    // Hears only a finish that comes after the call. If none comes, the wait fails and the result
    // keeps its defaults.
    Result AwaitFinish() {
        Result result;
        const auto finished = Provider().EventFinished.Subscribe([&](int world, int place, auto& prize) {
            result = {world, place, prize};
        });
        EXPECT_TRUE(RunUntil([&] { return result.worldId != 0; }, 20));
        return result;
    }
};

TEST_F(Events, TwoWholeEventsAcrossRestartsPayTheirPlaces) {
    Start();
    ASSERT_TRUE(AnEventStarts());
    EXPECT_TRUE(Provider().IsFirstEventEver());
    Visit(100);
    SetLevels({{"tent", 5}});
    Provider().AddEventScore(5000);

    ComeBackAfter(1800);
    EXPECT_NEAR(Provider().EventDurationLeftSeconds(), 1800, 2);
    EXPECT_GT(Provider().ActiveEventLeaderboard()->GetRecord(1).Score, 0);
    EXPECT_THAT(Provider().ActiveEventState()->ScoreRewards[0].Rewards.Rewards,
                ElementsAre(RewardInfo{Reward::Gold, 5}));

    ComeBackAfter(1900);
    const Result first = AwaitFinish();
    EXPECT_EQ(std::pair(first.worldId, first.place), std::pair(100, 1));
    EXPECT_TRUE(Get<IShieldsService>().IsShieldUnlocked(first.prize.First().RewardItemId));
    EXPECT_EQ(Shop().Wallet().CurrentGold(), 300);
    EXPECT_FALSE(Worlds().HasWorldState(100));

    // The pause between events is 3600 seconds. With the second run by `ComeBackAfter` and the 20
    // spent waiting, about 3521 have passed since the finish, which is too early; the next 101 go
    // past the limit.
    ComeBackAfter(3500);
    EXPECT_FALSE(AnEventStarts());
    ComeBackAfter(100);
    ASSERT_TRUE(AnEventStarts());
    const int secondId = Provider().ActiveEventState()->EventWorldId;
    EXPECT_NE(secondId, 100);
    Visit(secondId);
    Step();

    ComeBackAfter(7200);
    // The rivals' scores are not fixed by the test, so the player's is taken from the board.
    // Equalling this record gives third place.
    Provider().AddEventScore(Provider().ActiveEventLeaderboard()->GetRecord(2).Score);
    const Result second = AwaitFinish();
    EXPECT_EQ(std::pair(second.worldId, second.place), std::pair(secondId, 3));
    EXPECT_EQ(Shop().Wallet().CurrentGold(), 400);
    EXPECT_EQ(Provider().ActiveEventLeaderboard(), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Events, OneBegunOnAClockYearsAheadKeepsItsHourWhenTheClockIsPutRight) {
    constexpr auto Years = std::chrono::years(10);
    device.now += Years;
    Start();
    ASSERT_TRUE(AnEventStarts());
    ComeBackAfter(600);
    World().SaveProgress(true);
    // The saved start now lies ten years in the future. The time left must still be about 3600 -
    // 600 = 3000 seconds, not ten years more.
    device.now -= Years;
    Start();
    RunFor(1);
    EXPECT_NEAR(Provider().EventDurationLeftSeconds(), 3000, 5);
    ComeBackAfter(3100);
    EXPECT_EQ(AwaitFinish().worldId, 100);
}

TEST_F(Events, ThereIsNoPrizeForStayingAwayOrForComingLast) {
    for (const auto& [enters, place] : {std::pair(false, -1), {true, 21}}) {
        preferences.flushed = {};
        Start();
        ASSERT_TRUE(AnEventStarts());
        if (enters) {
            Visit(100);
            Step();
        }
        ComeBackAfter(4000);
        const Result result = AwaitFinish();
        EXPECT_EQ(result.place, place);
        EXPECT_TRUE(result.prize.IsEmpty());
    }
}

TEST_F(Events, TheGateOpensOnlyWithANewRunAndAnEventWaitsForAQuietMoment) {
    game.Game.StartWorldChapterToStartEvent = 1;
    game.Game.MinSessionToStartEvent = 3;
    Start();
    World().JumpToChapter(1);
    EXPECT_FALSE(AnEventStarts());
    ComeBackAfter(0);
    EXPECT_FALSE(AnEventStarts());

    // Overrides the chapter limit of 1 set above. The world is at chapter 1, so the gate stays
    // shut until the value is cleared.
    services.remoteConfig.values["StartEventsChapterIndex"] = "2";
    ComeBackAfter(0);
    EXPECT_FALSE(AnEventStarts());

    services.remoteConfig.values = {};
    ComeBackAfter(0);
    RunFor(10);
    // No event has come in the first ten seconds, so this flag is what holds it back during the
    // next twenty.
    State().CanInteract = false;
    EXPECT_FALSE(AnEventStarts());
    State().CanInteract = true;
    EXPECT_TRUE(AnEventStarts());
}

TEST_F(Events, TheGoalsOfAWipedWorldAreGoneBeforeAnyoneHearsOfTheWayHome) {
    Start();
    ASSERT_TRUE(AnEventStarts());
    Visit(100);
    const auto& goals = Get<IWorldGoalsService>();
    ASSERT_GT(goals.GoalsCount(), 0);
    // Moving the start back by the event's full length ends it at once, without touching the
    // clock.
    Provider().ActiveEventState()->StartEventTime -= 3600;
    AwaitFinish();

    std::vector<int> counts;
    // Counts the goals at the moment of the signal, because a check after `Visit` could not tell
    // whether listeners had still seen the old ones.
    const auto heard = World().WorldChapterChanged.Subscribe([&](int) { counts.push_back(goals.GoalsCount()); });
    Visit(0);
    EXPECT_THAT(counts, ElementsAre(0));
}

TEST_F(Events, TheMostRecentEventIsNotRepeated) {
    Start();
    EventSchedule schedule(game.Game, game.Worlds, Get<TarvelonStatesLoader>());
    std::vector<int> order;
    for (int i = 0; i < 40; ++i) {
        // Each choice is recorded at once, since the next one has to avoid it.
        schedule.RecordStart(order.emplace_back(schedule.ChooseNext().value()));
    }
    EXPECT_EQ(order.front(), 100);
    EXPECT_EQ(std::ranges::adjacent_find(order), order.end());
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), 3U);
}

TEST_F(Events, OneThatCannotBeResumedIsDroppedWithOneError) {
    for (const std::string text :
         {R"({"EventWorldId": 10)", R"({"EventWorldId": 100, "LeaderboardState": null})",
          R"({"EventWorldId": 77, "LeaderboardState": {"_eventID": "event_100"}})",
          R"({"EventWorldId": 1, "LeaderboardState": {"_eventID": "event_100"}})",
          R"({"EventWorldId": 100, "LeaderboardState": {"_eventID": "event_100", "_actorStates": [{}]}})"}) {
        preferences.values = preferences.flushed = {{std::string(EventKey), text}};
        errors.clear();
        Start();
        Step();
        EXPECT_FALSE(preferences.HasKey(EventKey)) << text;
        EXPECT_TRUE(AnEventStarts());
        EXPECT_EQ(errors.size(), 1U) << text;
    }
}

TEST_F(Events, OneWithAbsurdNumbersStillEnds) {
    // Setting the value without flushing it is enough here, as the first `Start` has no running
    // game to stop.
    preferences.SetString(EventKey, R"({"EventWorldId": 100, "StartEventTime": -1e300, "CurrentScore": 2147483647,
        "LeaderboardState": {"_eventID": "event_100", "_duration": 0, "_maxScore": -2147483648, "_actorStates": [
            {"_Id": -7, "ProfileName": "steady", "ScoreFactor": 1e30, "SpeedFactor": -1e30, "_currentScore": 2147483647}]}})");
    Start();
    Worlds().UnlockWorld(100);
    Step();
    // The score is already the largest `int`. Adding one must not wrap round to a negative number,
    // which would lose first place.
    Provider().AddEventScore(1);

    const Result result = AwaitFinish();
    EXPECT_EQ(result.place, 1);
    EXPECT_TRUE(result.prize.IsEmpty());
}

}  // namespace
}  // namespace tarvelon
