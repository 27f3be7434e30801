#pragma once

namespace tarvelon {

/// One spin of the wheel, from rest to rest, as a function of time. Nothing is added up frame by frame, so it stops on
/// its sector at any frame rate. Angles are degrees.
class WheelSpin {
public:
    struct Motion {
        double topSpeed = 0;
        double acceleration = 0;
        double braking = 0;
    };

    /// Spins for at least `seconds`, and then for as little more as lets it brake to `stopAngle`.
    WheelSpin(const Motion& motion, double seconds, double stopAngle);

    /// The angle at which the middle of a sector is under the pointer.
    static double StopAngle(int sector, int sectorsCount);

    double BrakingTime() const { return _brakingTime; }
    double RestTime() const { return _brakingTime + _motion.topSpeed / _motion.braking; }
    double AngleAt(double time) const;

private:
    double SpinUpSeconds() const { return _motion.topSpeed / _motion.acceleration; }

    Motion _motion;
    double _brakingTime;
};

}  // namespace tarvelon
