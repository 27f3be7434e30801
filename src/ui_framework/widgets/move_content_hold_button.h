#pragma once

#include "ui_framework/widgets/move_content_button.h"
#include "view/animation/curve.h"

namespace tarvelon {

/// A button that goes on clicking while it is held, besides the ordinary click at its release.
class MoveContentHoldButton : public MoveContentButton {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(float, startTimeout, 0.5f)
    /// From seconds held to seconds until the next click.
    TARVELON_FIELD(Curve, clickTimeoutByHoldDuration)

public:
    using MoveContentButton::MoveContentButton;

protected:
    void DoStateTransition(State state) override;
    void OnPointerDown(QPointF point) override;

private:
    Task<> Repeat();
};

}  // namespace tarvelon
