/*
 * Works out the wheel's angle from the time alone, as speeding up, even speed and braking.
 */
#include "ui/popups/wheel/wheel_spin.h"

#include <algorithm>
#include <cmath>

namespace tarvelon {
namespace {

constexpr double FullTurn = 360;

}  // namespace

WheelSpin::WheelSpin(const Motion& motion, double seconds, double stopAngle)
    : _motion(motion), _brakingTime(std::max(seconds, SpinUpSeconds())) {
    // The missing angle is wrapped to less than a turn and covered at top speed. With 720 for all
    // three motion values, one second and a stop at 22.5, the wheel would rest at 720, so it
    // brakes 22.5 / 720 = 0.03125 seconds later.
    const double missing = stopAngle - AngleAt(RestTime());
    _brakingTime += (missing - FullTurn * std::floor(missing / FullTurn)) / _motion.topSpeed;
}

double WheelSpin::StopAngle(int sector, int sectorsCount) {
    return FullTurn / sectorsCount * (sector - 0.5);
}

double WheelSpin::AngleAt(double time) const {
    const double spinningUp = std::min(time, SpinUpSeconds());
    const double pastSpinUp = std::min(time, RestTime()) - spinningUp;
    const double braking = std::clamp(time, _brakingTime, RestTime()) - _brakingTime;
    // Top speed is counted right up to the rest, and the last term takes off what braking loses.
    return _motion.acceleration * spinningUp * spinningUp / 2 + _motion.topSpeed * pastSpinUp -
           _motion.braking * braking * braking / 2;
}

}  // namespace tarvelon
