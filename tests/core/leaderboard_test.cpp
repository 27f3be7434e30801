/*
 * Checks how rivals are generated, how their scores grow with time and how the player is ranked
 * among them. The fixture parses a registry with one event and takes its template, from which the
 * tests make a state or a generator. A generator is moved on by Process and read through
 * CurrentState, while the ranking test builds a Leaderboard from hand-made actors. Each random
 * factor of the profiles has equal ends, which makes scores exact.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/leaderboard/leaderboard_generator.h"
#include "core/leaderboard/leaderboards_models_registry.h"
#include "engine/json.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

/// Both kinds of rival earn a point a second in an event of 1000 seconds and 1000 points, and rest for 10 seconds.
struct Leaderboards : testing::Test, TestEngine {
    // The score curve runs on to time 2, so rivals have a defined pace beyond the end of the
    // event.
    static std::string Profile(std::string_view name, int weight) {
        return fmt::format(R"({{"_profileName": "{}", "_weight": {}, "_scoreGain": 10, "_minimumScoreStep": 50,
            "_scorePercentPerNormalizedTime": [{{"Time": 0, "Value": 0}}, {{"Time": 2, "Value": 2}}],
            "_scoreFactor": {{"Min": 1, "Max": 1}}, "_speedFactor": {{"Min": 1, "Max": 1}},
            "_minimumProcessTimeoutSec": {{"Min": 10, "Max": 10}}}})",
                           name, weight);
    }

    const LeaderboardsModelsRegistry registry = FromJson<LeaderboardsModelsRegistry>(
        R"({"_leaderboardTemplates": [{"EventID": "event_7", "ActorTemplates": [)" + Profile("rare", 1) + "," +
        Profile("common", 3) + "]}]}");
    // This refers into the registry above, so the registry has to be declared first and stay in
    // place.
    const LeaderboardTemplate& rivals = *registry.GetLeaderboardModel(7);
};

TEST_F(Leaderboards, RivalsAreDistinctAndDrawnByWeight) {
    const LeaderboardState state = rivals.Generate(0, 1000, 1000, 4000, 5000);

    std::set<int> ids;
    for (const auto& actor : state.ActorStates()) {
        ids.insert(actor.Id());
    }
    EXPECT_EQ(ids.size(), 4000U);
    // The set is sorted, so its last element is the greatest id, and ids start at zero and stay
    // below the size of the pool.
    EXPECT_LT(*ids.rbegin(), 5000);
    // A weight of 3 out of 4 gives about 3000 of 4000. One standard deviation is near 27, so a
    // margin of 100 rarely fails by chance.
    EXPECT_NEAR(std::ranges::count(state.ActorStates(), "common", &LeaderboardActorState::ProfileName), 3000, 100);
    // Nine rivals cannot be distinct among four ids, so four are made.
    EXPECT_EQ(rivals.Generate(0, 1000, 1000, 9, 4).ActorsCount(), 4);
}

TEST_F(Leaderboards, SmallGainsAreHeldBackAndPaidInWholeSteps) {
    LeaderboardGenerator generator(0, 1000, 1000, rivals, 1, 1);
    // Gains below 50 wait and add up, and a payment is cut down to whole tens. At 57.6 the gain
    // pays 50 and the rest is dropped; the next 65 seconds pay 60, which makes 110. Repeating a
    // time or going back to 30 changes nothing.
    const struct {
        double time;
        int score;
    } steps[] = {{20, 0}, {40, 0}, {57.6, 50}, {57.6, 50}, {30, 50}, {122.6, 110}};
    for (const auto& [time, score] : steps) {
        generator.Process(0, time);
        EXPECT_EQ(generator.CurrentState()->GetActorState(0).CurrentScore(), score) << "at " << time;
    }
}

TEST_F(Leaderboards, ARestingRivalEarnsNothing) {
    // With 100'000 points in 1000 seconds a rival gains 100 a second, so after 5 seconds only the
    // rest of 10 seconds holds the score back. The time rested is not lost, as 11 seconds pay the
    // full 1100.
    LeaderboardGenerator generator(0, 1000, 100'000, rivals, 1, 1);

    generator.Process(0, 5);
    EXPECT_EQ(generator.CurrentState()->GetActorState(0).CurrentScore(), 0);
    generator.Process(0, 11);
    EXPECT_EQ(generator.CurrentState()->GetActorState(0).CurrentScore(), 1100);
}

TEST_F(Leaderboards, ThePlayerStandsBeforeTheFirstRivalWhoseScoreTheyReach) {
    // The leader has played on past the end, as happens when an event runs out while the game is closed.
    std::vector<LeaderboardActorState> actors{{7, 300}, {8, 200}, {9, 100}};
    actors[0].SetFinalScore(250);
    actors[1].SetFinalScore(240);
    actors[2].SetFinalScore(230);
    Leaderboard board(actors);
    const struct {
        int score, rank, finalRank;
        std::array<int, 4> ids;
    } cases[] = {
        {300, 1, 1, {-1, 7, 8, 9}}, {260, 2, 1, {7, -1, 8, 9}}, {200, 2, 4, {7, -1, 8, 9}}, {50, 4, 4, {7, 8, 9, -1}}};
    for (const auto& [score, rank, finalRank, ids] : cases) {
        board.Update(score);
        EXPECT_EQ(board.GetRecord(rank - 1), (LeaderboardUserRecord{rank, -1, score, finalRank}));
        for (int row = 0; row < board.RecordsCount(); ++row) {
            // The player's own row has the id -1 and moves the rivals below it down by one.
            EXPECT_EQ(board.GetRecord(row).Id, ids.at(row));
        }
    }
}

TEST_F(Leaderboards, ARestoredOneGoesOnAsTheOriginalDoes) {
    LeaderboardGenerator original(100, 1000, 1000, rivals, 5, 30);
    original.Process(0, 333);
    // Whatever Process needs to go on must be in the text, or the two generators would part by
    // second 777.
    const auto restored = LeaderboardGenerator::ParseFromJson(original.Serialize(), registry);
    ASSERT_TRUE(restored);

    original.Process(0, 777);
    restored->Process(0, 777);
    EXPECT_EQ(restored->Serialize(), original.Serialize());
    EXPECT_THAT(ToJson(*original.CurrentState()),
                testing::StartsWith(R"({"_eventID":"event_7","_duration":1000.0,"_startTime")"));

    // Broken text, an event without a template and an actor without its fields each give no
    // generator.
    for (const auto* text : {"{", R"({"_eventID": "event_8"})", R"({"_eventID": "event_7", "_actorStates": [{}]})"}) {
        EXPECT_FALSE(LeaderboardGenerator::ParseFromJson(text, registry)) << text;
    }
}

}  // namespace
}  // namespace tarvelon
