#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>

#include "support/test_engine.h"
#include "ui/main_screen/widgets/event_score_goals_block.h"
#include "ui/main_screen/widgets/wanderer.h"

namespace tarvelon {
namespace {

TEST(EventScore, FillsEachStageInEqualSteps) {
    const std::pair<int, float> cases[] = {{0, 0}, {100, 1}, {175, 1.5f}, {300, 2.2f}, {900, 3}};
    TarvelonEventState state;
    state.ScoreRewards = {{.TargetScore = 100}, {.TargetScore = 250}, {.TargetScore = 500}};
    for (const auto& [score, passed] : cases) {
        state.CurrentScore = score;
        EXPECT_FLOAT_EQ(StagesPassed(state), passed);
    }
}

TEST(Wanderer, StaysInItsAreaAndSwingsBetweenItsSpeeds) {
    const TestEngine engine;
    Wanderer wanderer({400, 300}, 100, 300, 200);
    double fastest = 0;
    int slowFramesSinceFastest = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        const QPointF before = wanderer.Position();
        wanderer.Advance(0.02);
        ASSERT_TRUE(QRectF(0, 0, 400, 300).contains(wanderer.Position()));
        const double speed = QLineF(before, wanderer.Position()).length() / 0.02;
        fastest = std::max(fastest, speed);
        slowFramesSinceFastest += fastest > 290 && speed < 150;
    }
    EXPECT_NEAR(fastest, 300, 0.01);
    EXPECT_GT(slowFramesSinceFastest, 100);
}

}  // namespace
}  // namespace tarvelon
