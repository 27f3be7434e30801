#pragma once

#include <QPointF>
#include <QSizeF>

namespace tarvelon {

/// A point that heads for one random place of an area after another, speeding up and slowing down in turn.
class Wanderer {
public:
    static constexpr float MaxSpeedMaxStartPercent = 0.75f;

    Wanderer(QSizeF area, float minSpeed, float maxSpeed, float acceleration);

    void Advance(double seconds);
    QPointF Position() const { return _position; }

private:
    QPointF RandomPoint() const;

    QSizeF _area;
    double _minSpeed;
    double _maxSpeed;
    double _acceleration;  ///< Negative while slowing down.
    double _speed;
    QPointF _position;
    QPointF _target;
};

}  // namespace tarvelon
