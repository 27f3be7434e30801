#pragma once

#include <QEasingCurve>
#include <QVariant>
#include <functional>

/// Short animations started from code. They run on scaled game time and end with their object.
namespace tarvelon::tween {

inline constexpr QEasingCurve::Type DefaultEasing = QEasingCurve::OutQuad;

/// Moves a property from its present value, in place of any tween of it that is still running.
void To(QObject* target, const char* property, const QVariant& value, double seconds,
        const QEasingCurve& easing = DefaultEasing);

/// Calls `step` every frame with the eased progress, the last time with 1.
void Run(QObject* owner, double seconds, std::function<void(float)> step, const QEasingCurve& easing = DefaultEasing);

/// Stops the object's tweens where they are.
void Kill(QObject* owner);

}  // namespace tarvelon::tween
