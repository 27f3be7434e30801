/*
 * Checks how rewards are stored, scaled, sorted and drawn. RewardInfo is a finished reward and
 * RewardSet a list of them, while RewardTemplate holds weighted records from which Evaluate and
 * EvaluateSet make the finished ones. The fixture adds only the test engine, so each test builds
 * its own values. Ranges with equal ends fix the amount, and the tests of chance repeat the draw
 * many times.
 */
#include <gmock/gmock.h>

#include "core/rewards/reward_template.h"
#include "engine/json.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Rewards : testing::Test, TestEngine {};

TEST_F(Rewards, AreStoredWithTheirKindsNumberAndANullForNoItem) {
    const RewardSet set{{{Reward::Gold, 5}, {Reward::Chest, 1, "red"}}};
    // An empty item id is written as null, and the kind as its number, so renumbering the kinds
    // would change the meaning of stored rewards.
    const std::string gold = R"({"RewardType":2,"RewardValue":5.0,"RewardItemId":null})";

    EXPECT_EQ(ToJson(set), R"({"Rewards":[)" + gold + R"(,{"RewardType":4,"RewardValue":1.0,"RewardItemId":"red"}],)" +
                               R"("First":)" + gold + R"(,"IsEmpty":false})");
    // First and IsEmpty repeat what the list already tells; reading the text back must still give
    // an equal set.
    EXPECT_EQ(FromJson<RewardSet>(ToJson(set)), set);
}

TEST_F(Rewards, ASetScalesAllButShieldsAndShowsChestsLast) {
    const RewardInfo red{Reward::Chest, 1, "red"};
    const RewardInfo blue{Reward::Chest, 1, "blue"};
    const RewardInfo pack{Reward::CardsChest, 1, "big"};
    const RewardInfo shield{Reward::Shield, 1, "s"};
    const RewardSet set{{{Reward::Gold, 3}, shield}};

    EXPECT_THAT(set.Scale(2).Rewards, ElementsAre(RewardInfo{Reward::Gold, 6}, shield));
    // A factor a hair above one, such as rounding may leave behind, must not make the set differ.
    EXPECT_EQ(set.Scale(1.0000001f), set);
    // Chests move to the end and the order within each group is kept, so red still precedes blue.
    // A CardsChest does not count as a chest here.
    EXPECT_THAT((RewardSet{{red, pack, blue, shield}}.SortedRewards()), ElementsAre(pack, shield, red, blue));
}

TEST_F(Rewards, PrayersFollowTheIncomeAndTheRestIsRoundedToEven) {
    const struct {
        Reward kind;
        float drawn, factor;
        double value;
    } cases[] = {{Reward::InGameCurrency, 2.5f, 3, 75},
                 {Reward::Gold, 2.5f, 1, 2},
                 {Reward::Gold, 3.5f, 1, 4},
                 {Reward::Gold, 1, 1.5f, 2},
                 {Reward::Shield, 7, 3, 1}};
    for (const auto& [kind, drawn, factor, value] : cases) {
        const RewardTemplate recipe{1, {{kind, 1, "item", {drawn, drawn}}}};
        EXPECT_EQ(recipe.Evaluate(10, factor), (RewardInfo{kind, value, "item"}));
    }
    EXPECT_EQ(RewardTemplate().Evaluate(10, 1), RewardInfo::Empty);
}

TEST_F(Rewards, DrawsMatchTheirWeights) {
    const struct {
        std::array<int, 3> weights;
        std::array<double, 3> shares;
    } cases[] = {{{1, 0, 3}, {0.25, 0, 0.75}}, {{0, 0, 0}, {1, 0, 0}}};
    constexpr int Draws = 8000;
    for (const auto& [weights, shares] : cases) {
        const RewardTemplate recipe{
            1, {{Reward::Gold, weights[0]}, {Reward::Chest, weights[1]}, {Reward::Booster, weights[2]}}};
        std::array<double, 3> drawn{};
        for (int i = 0; i < Draws; ++i) {
            const auto [reward, index] = recipe.EvaluateWithIndex(0);
            // The index has to name the record that the reward came from, as the counts below rely
            // on it.
            ASSERT_EQ(reward.RewardType, recipe.AvailableRewardTypes[index].RewardType);
            drawn[index] += 1.0 / Draws;
        }
        // The standard deviation of a share is about 0.005 with 8000 draws, so 0.02 leaves a
        // margin of four.
        EXPECT_THAT(drawn, testing::Pointwise(testing::DoubleNear(0.02), shares));
    }
}

TEST_F(Rewards, ASetRepeatsOnlyWhenTheRecordsHaveRunOut) {
    // With weights of 1000 to 1, drawing with repeats would almost never bring up "b" among the
    // first two. Finding both in each of 50 rounds shows that a used record is set aside until the
    // rest have run out.
    RewardTemplate recipe{3, {{Reward::Booster, 1000, "a", {1, 1}}, {Reward::Booster, 1, "b", {1, 1}}}};
    for (int i = 0; i < 50; ++i) {
        const auto drawn = recipe.EvaluateSet(0, 1).Rewards;
        ASSERT_EQ(drawn.size(), 3U);
        EXPECT_THAT((std::array{drawn[0].RewardItemId, drawn[1].RewardItemId}), UnorderedElementsAre("a", "b"));
        EXPECT_EQ(drawn[2].RewardType, Reward::Booster);
    }
    // Even a count of zero yields one reward.
    recipe.RewardsCount = 0;
    EXPECT_EQ(recipe.EvaluateSet(0, 1).Rewards.size(), 1U);
}

}  // namespace
}  // namespace tarvelon
