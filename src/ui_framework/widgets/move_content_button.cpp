/*
 * Shows the button's state in two ways: one transform shared by the listed children moves them,
 * and an optional image changes its sprite. `DoStateTransition` drives both and emits the signals.
 * `Awake` must come before any transition, since it creates the transform and remembers the normal
 * sprite.
 */
#include "ui_framework/widgets/move_content_button.h"

#include <QMatrix4x4>

namespace tarvelon {

/// Moves items without touching their positions, which belong to their anchors and layouts.
class MoveContentButton::Shift final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(QPointF offset) {
        _offset = offset;
        // Tells Qt Quick that `applyTo` now gives another result; without it the items would not
        // be redrawn in their new place.
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(QVector3D(_offset)); }

private:
    QPointF _offset;
};

void MoveContentButton::SetIsBlocked(bool isBlocked) {
    // Stored first, because a transition set off by the next call reads it in `SwapSprite`.
    _isBlocked = isBlocked;
    SetInteractable(!isBlocked);
}

void MoveContentButton::Awake() {
    _normalSprite = _targetImage ? _targetImage->Source() : "";
    _shift = new Shift(this);
    for (qsizetype i = 0; i < _childrensToMove.size(); ++i) {
        if (_childrensToMove[i]) {
            _shift->appendToItem(_childrensToMove[i]);
        } else {
            log::Error("Child #{} not set for object {}!", i, objectName().toStdString());
        }
    }
}

void MoveContentButton::DoStateTransition(State state) {
    _shift->Set(state == State::Pressed ? _pressedDeltaPos : QPointF());
    SwapSprite(state);
    // The signals follow the state and not `_isBlocked`, so `unblocked` is also emitted when a
    // button that was never blocked returns to normal.
    if (state == State::Normal) {
        Q_EMIT unblocked();
    } else if (state == State::Disabled) {
        Q_EMIT blocked();
    }
}

void MoveContentButton::SwapSprite(State state) {
    if (_targetImage) {
        // Pressed wins over blocked, and a state without a sprite of its own falls back to the
        // normal one.
        const std::string& swapped = state == State::Pressed ? _pressedSprite
                                     : _isBlocked            ? _blockedSprite
                                                             : _normalSprite;
        _targetImage->SetSource(swapped.empty() ? _normalSprite : swapped);
    }
}

}  // namespace tarvelon

#include "moc_move_content_button.cpp"
