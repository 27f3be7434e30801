/*
 * Checks that a spin keeps its speed within bounds, brakes no sooner than asked and stays at rest
 * on the right sector, even when the time asked for is very short.
 */
#include "ui/popups/wheel/wheel_spin.h"

#include <gmock/gmock.h>

namespace tarvelon {
namespace {

TEST(WheelSpin, RunsSmoothlyAndRestsOnItsSectorHoweverShortItIs) {
    const struct {
        WheelSpin::Motion motion;
        double seconds;
        int sector;
        double restAngle;
    } cases[] = {{{720, 720, 720}, 2, 2, 90}, {{600, 600, 600}, 1.37, 0, 330}, {{720, 720, 300}, 0.1, 5, 270}};
    constexpr double Step = 0.01;
    for (const auto& [motion, seconds, sector, restAngle] : cases) {
        const WheelSpin spin(motion, seconds, WheelSpin::StopAngle(sector, 6));

        EXPECT_GE(spin.BrakingTime(), seconds);
        // With six sectors of 60 degrees, sector 0 rests at 330; sector 2 gives 330 + 120 = 450,
        // which is 90.
        EXPECT_NEAR(std::fmod(spin.AngleAt(spin.RestTime() + 9), 360), restAngle, 1e-6);
        for (int step = 0; step * Step < spin.RestTime() + 1; ++step) {
            const double time = step * Step;
            const double speed = (spin.AngleAt(time + Step) - spin.AngleAt(time)) / Step;
            // The tolerance is half the top speed around its half, so the wheel neither turns back
            // nor exceeds the top speed.
            ASSERT_NEAR(speed, motion.topSpeed / 2, motion.topSpeed / 2 + 1e-6) << "at " << time;
        }
    }
}

}  // namespace
}  // namespace tarvelon
