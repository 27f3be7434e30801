/*
 * Tests three moving parts of the main screen by their numbers. Event progress is computed
 * directly from a state, the wanderer is advanced by hand in fixed time steps, and the button's
 * bounce runs on a stage frame by frame. The last two compare neighbouring frames, so they measure
 * the motion itself and not just where it ends.
 */
#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>

#include "support/stage_fixture.h"
#include "support/test_engine.h"
#include "ui/main_screen/widgets/event_score_goals_block.h"
#include "ui/main_screen/widgets/wanderer.h"
#include "view/animation/animator.h"

namespace tarvelon {
namespace {

TEST(EventScore, FillsEachStageInEqualSteps) {
    // A score of 175 is 75 of the 150 points between 100 and 250, hence 1.5; 300 is 50 of the next
    // 250, hence 2.2. Beyond the last target the result stays at 3.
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
        // Slow frames count only after a speed near the top has been seen, so a slow start alone
        // cannot pass for a swing.
        slowFramesSinceFastest += fastest > 290 && speed < 150;
    }
    EXPECT_NEAR(fastest, 300, 0.01);
    EXPECT_GT(slowFramesSinceFastest, 100);
}

struct Widgets : StageFixture {};

TEST_F(Widgets, AButtonHopsWholeButDrawsTheSlowEndOfItsBounceOnFewerFrames) {
    const auto* scene = Show(R"(Item {
        Item { id: button; width: 120; height: 120 }
        Beckon { id: beckon; target: button }
    })",
                             "import Tarvelon.Ui");
    const QQuickItem* button = ById(scene, "button");
    ById<Animator>(scene, "beckon")->SetBool("Active", true);
    // Up and down again takes 0.74 s, 44 frames; then it waits.
    qreal highest = 1;
    // Counts the frames on which the scale differs; at most 30 of the 44 may do so.
    int changes = 0;
    for (int frame = 0; frame < 44; ++frame) {
        const qreal before = button->scale();
        Step();
        highest = std::max(highest, button->scale());
        changes += static_cast<int>(button->scale() != before);
    }
    EXPECT_NEAR(highest, 1.16, 0.01);
    EXPECT_LE(changes, 30);
    RunFor(0.3);
    EXPECT_EQ(button->scale(), 1);
}

}  // namespace
}  // namespace tarvelon
