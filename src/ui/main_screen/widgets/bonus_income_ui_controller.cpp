/*
 * Shows an amount at a given point, then moves it up while a curve sets its opacity, and hides it
 * when the time is up.
 */
#include "ui/main_screen/widgets/bonus_income_ui_controller.h"

#include "toolkit/double_formater.h"
#include "view/animation/tween.h"

namespace tarvelon {

void BonusIncomeUIController::Show(double value, QPointF startPosition) {
    // Tweens left from an earlier amount would go on moving and fading the new one.
    tween::Kill(this);
    _text->SetText("+" + DoubleFormater::GetFormatedValue(value));
    setPosition(parentItem()->mapFromScene(startPosition));
    setOpacity(0);
    setVisible(true);
    _routines.Restart(Rise());
}

Task<> BonusIncomeUIController::Rise() {
    const auto fade = [this](float progress) { setOpacity(_alphaCurve->Evaluate(progress)); };
    tween::Run(this, _moveDuration, fade, QEasingCurve::Linear);
    // Up is towards smaller y: from 300 with a delta of 80 it ends at 220.
    tween::To(this, "y", y() - _moveDeltaY, _moveDuration);
    co_await Delay(_moveDuration);
    setVisible(false);
}

}  // namespace tarvelon

#include "moc_bonus_income_ui_controller.cpp"
