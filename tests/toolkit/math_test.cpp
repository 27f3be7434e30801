/*
 * Checks the interpolation helpers on exact values and the random pickers on the averages of many
 * draws.
 */
#include <gmock/gmock.h>

#include "support/test_engine.h"
#include "toolkit/random_pickers.h"

namespace tarvelon {
namespace {

TEST(Math, InterpolationClampsAndASplineEndsOnItsPath) {
    // The limits are given in reverse, and the first one wins.
    EXPECT_EQ(math::clamp(5, 10, 0), 10);
    EXPECT_EQ(math::lerp(0.0f, 10.0f, 1.5f), 10);
    // The middle value is reached at 0.5, so 0.25 lies halfway from 0 to 4.
    EXPECT_EQ(math::lerp3(0.0f, 4.0f, 5.0f, 0.25f), 2);
    EXPECT_EQ(math::linstep(0, 10, -1), 0);
    // The result holds the midpoint and the end but not the start, and the z of 5 comes out as 0.
    EXPECT_THAT(math::path_to_spline({{0, 0, 5}, {10, 0, 5}}, 1, 2),
                testing::ElementsAre(glm::vec3(5, 0, 0), glm::vec3(10, 0, 0)));
}

TEST(Math, PickersDrawByTheirWeights) {
    const TestEngine engine;
    constexpr int Draws = 100'000;
    random_list<int> list;
    list.add_value(0);
    list.add_value(1);
    probability_random<int> weighted(0);
    // A weight of 30 is a percentage; the other 70 fall to the default 0, for a mean of 0.3.
    weighted.add_value_probability(1, 30);
    const cosine_distribution_random cosine(2);

    double last = 0;
    double weightedHits = 0;
    for (int i = 0; i < Draws; ++i) {
        last += list.get_random_value();
        weightedHits += weighted.get_random_value();
        const float value = cosine.get_random();
        ASSERT_TRUE(value >= 0 && value <= 1) << value;
    }
    // The standard error of this mean is about 0.0016, so 0.01 leaves ample room for chance.
    EXPECT_NEAR(last / Draws, 0.5, 0.01);
    EXPECT_NEAR(weightedHits / Draws, 0.3, 0.01);
}

}  // namespace
}  // namespace tarvelon
