/*
 * Runs a clicking routine from the press until a transition to another state than pressed.
 */
#include "ui_framework/widgets/move_content_hold_button.h"

namespace tarvelon {

void MoveContentHoldButton::DoStateTransition(State state) {
    MoveContentButton::DoStateTransition(state);
    if (state != State::Pressed) {
        // This is what ends the endless loop in `Repeat`.
        _routines.CancelAll();
    }
}

void MoveContentHoldButton::OnPointerDown(QPointF) {
    if (Interactable()) {
        _routines.Restart(Repeat());
    }
}

Task<> MoveContentHoldButton::Repeat() {
    const double startTime = engine::Time();
    co_await Delay(_startTimeout);
    while (true) {
        Click();
        // The time held includes the first wait: by default the curve is first read at about 0.5.
        co_await Delay(_clickTimeoutByHoldDuration->Evaluate(static_cast<float>(engine::Time() - startTime)));
    }
}

}  // namespace tarvelon

#include "moc_move_content_hold_button.cpp"
