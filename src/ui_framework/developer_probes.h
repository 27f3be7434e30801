#pragma once

// Components for trying things out in a template. The game ships none of them in a scene.

#include "view/animation/animator.h"

namespace tarvelon {

/// Hands over from one animator to another after three seconds.
class test : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimatorSwapProbe)
    TARVELON_FIELD(Animator, animator)
    TARVELON_FIELD(Animator, controller)

public:
    using Behaviour::Behaviour;

protected:
    void Start() override { _routines.Start(Swap()); }

private:
    Task<> Swap();
};

/// Holds the points of a spline that is being laid out.
class spline_test : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SplineProbe)
    TARVELON_VALUE(float, tangentMultiplier, 50)
    TARVELON_VALUE(bool, recalc, true)
    TARVELON_LIST(QQuickItem, points)
};

/// Marks a rectangle to look at in a debugger.
class test_rc : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RectProbe)
};

/// Marks where a developer's own key handlers go.
class TarvelonDebugInput : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace tarvelon
