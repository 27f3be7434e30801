/*
 * Adds up frame time during a press, reports it as progress from 0 to 1, and signals once it
 * exceeds the duration. That also ends the hold, so a press clicks at most once.
 */
#include "ui_framework/widgets/hold_progress_button.h"

namespace tarvelon {

void HoldProgressButton::Update() {
    if (!_isHoldingButton) {
        return;
    }
    _elapsedTime += static_cast<float>(engine::DeltaTime());
    UpdateProgress();
    if (_elapsedTime > _holdDuration) {
        StartOver(false);
        Q_EMIT holdClicked();
    }
}

void HoldProgressButton::OnPointerDown(QPointF) {
    StartOver(true);
}

void HoldProgressButton::OnPointerUp(QPointF) {
    // Counts this frame too, so a hold that completes just at the release still clicks.
    Update();
    StartOver(false);
}

void HoldProgressButton::StartOver(bool isHolding) {
    _isHoldingButton = isHolding;
    _elapsedTime = 0;
    UpdateProgress();
}

void HoldProgressButton::UpdateProgress() {
    // Skipping the division at zero keeps a duration of 0 from giving 0 / 0.
    const float progress = _elapsedTime > 0 ? std::min(_elapsedTime / _holdDuration, 1.0f) : 0.0f;
    Q_EMIT holdProgressChanged(progress);
    if (_filledImage) {
        _filledImage->SetFillAmount(progress);
    }
}

}  // namespace tarvelon

#include "moc_hold_progress_button.cpp"
