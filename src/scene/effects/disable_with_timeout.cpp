/*
 * Plays a sound when enabled and starts a coroutine that hides the item after the timeout.
 */
#include "scene/effects/disable_with_timeout.h"

#include "ui_framework/feedback.h"

namespace tarvelon {

void DisableWithTimeout::OnEnable() {
    feedback::Play(_soundId);
    _routines.Start(HideLater());
}

Task<> DisableWithTimeout::HideLater() {
    co_await Delay(_timeout);
    setVisible(false);
}

}  // namespace tarvelon

#include "moc_disable_with_timeout.cpp"
