/*
 * Folds the press and the interactable flag into one state, and a click passes only while
 * interactable.
 */
#include "view/widgets/button.h"

namespace tarvelon {

Button::Button(QQuickItem* parent) : PointerArea(parent) {
    connect(this, &PointerArea::pressedChanged, this, &Button::FollowState);
}

void Button::Click() {
    if (_interactable) {
        Q_EMIT clicked();
    }
}

void Button::OnEnable() {
    DoStateTransition(_state);
}

void Button::OnPointerClick(QPointF) {
    Click();
}

void Button::FollowState() {
    const State state = !_interactable ? State::Disabled : IsPressed() ? State::Pressed : State::Normal;
    // The new state is stored before the signal goes out, so its handlers read the new value; an
    // unchanged state stops here.
    if (std::exchange(_state, state) == state) {
        return;
    }
    Q_EMIT downChanged();
    if (IsActiveInHierarchy()) {
        DoStateTransition(state);
    }
}

}  // namespace tarvelon

#include "moc_button.cpp"
