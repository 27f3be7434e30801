/*
 * Moves a screen between shown and hidden, either by a fade that takes FadeAnimationTime or by a
 * jump that settles in the next frame. Both run in the one _transition scope, and both end in
 * Arrive when the screen is to be shown.
 */
#include "ui/main_screen/fading_screen.h"

namespace tarvelon {

void FadingScreen::AnimateAppearance(bool isShowing) {
    _transition.Restart(Fade(isShowing));
}

void FadingScreen::SetHidden(bool isHidden) {
    _transition.Restart(Jump(isHidden));
}

bool FadingScreen::IsHiddenOrInTransition() const {
    return _inTransition || _animator->CurrentState() != "Idle";
}

Task<> FadingScreen::Fade(bool isShowing) {
    Interrupted.Raise();
    _inTransition = true;
    // Input is blocked in both directions. After a hide it stays so, because only a show goes on
    // to Arrive.
    SetInputBlocked(true);
    _animator->Play(isShowing ? "Show" : "Hide");
    co_await Delay(FadeAnimationTime);
    _inTransition = false;
    if (isShowing) {
        Arrive();
    }
}

Task<> FadingScreen::Jump(bool isHidden) {
    _inTransition = true;
    SetInputBlocked(isHidden);
    if (isHidden) {
        // A jump raises this only when it hides, whereas a fade raises it both ways.
        Interrupted.Raise();
    }
    _animator->Play(isHidden ? "Hidden" : "Idle");
    co_await NextFrame();
    _inTransition = false;
    if (!isHidden) {
        Arrive();
    }
}

void FadingScreen::Arrive() {
    SetInputBlocked(false);
    Arrived.Raise();
}

}  // namespace tarvelon

#include "moc_fading_screen.cpp"
