/*
 * Moves a point in straight lines between random places of a rectangle, step by step, with a speed
 * that rises and falls between two limits.
 */
#include "ui/main_screen/widgets/wanderer.h"

#include <QLineF>

#include "engine/random.h"

namespace tarvelon {

Wanderer::Wanderer(QSizeF area, float minSpeed, float maxSpeed, float acceleration)
    : _area(area),
      _minSpeed(minSpeed),
      _maxSpeed(std::max(minSpeed, maxSpeed)),
      _acceleration(acceleration),
      _speed(random::Range(minSpeed, maxSpeed * MaxSpeedMaxStartPercent)),
      _position(RandomPoint()),
      _target(RandomPoint()) {}

void Wanderer::Advance(double seconds) {
    const QLineF way(_position, _target);
    const double step = _speed * seconds;
    // A step of 30 on a way of 120 goes a quarter along it. A step as long as the way or longer
    // stops at the target, so a way of length zero is not divided by.
    _position = step < way.length() ? way.pointAt(step / way.length()) : _target;
    if (QLineF(_position, _target).length() < 1) {
        _target = RandomPoint();
    }

    _speed += _acceleration * seconds;
    // At a limit the acceleration changes sign, and the clamp removes the overshoot.
    if (_acceleration > 0 ? _speed >= _maxSpeed : _speed <= _minSpeed) {
        _acceleration = -_acceleration;
        _speed = std::clamp(_speed, _minSpeed, _maxSpeed);
    }
}

QPointF Wanderer::RandomPoint() const {
    return {random::Range(0.0, _area.width()), random::Range(0.0, _area.height())};
}

}  // namespace tarvelon
