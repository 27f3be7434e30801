#pragma once

#include "view/animation/curve.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// The amount of a donation, which rises from where it was tapped and fades.
class BonusIncomeUIController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, text)
    TARVELON_FIELD(Curve, alphaCurve)
    TARVELON_VALUE(float, moveDuration, 1)
    TARVELON_VALUE(float, moveDeltaY, 0)

public:
    /// `startPosition` is in the window's coordinates.
    void Show(double value, QPointF startPosition);

private:
    Task<> Rise();
};

}  // namespace tarvelon
