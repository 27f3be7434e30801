#pragma once

#include "scene/i_hud.h"
#include "ui_framework/windows/base_screen.h"
#include "view/animation/animator.h"

namespace tarvelon {

/// A screen that comes and goes without closing, and takes no input until it has come to rest on show.
/// A transition cancels the one before it, so only the latest ever arrives.
class FadingScreen : public BaseScreen, public IHud {
    Q_OBJECT
    QML_ANONYMOUS
    /// With the states "Show", "Hide", "Hidden" and "Idle".
    TARVELON_FIELD(Animator, animator)
    TARVELON_PROPERTY(bool, inputBlocked, InputBlocked, false, )

public:
    static constexpr double FadeAnimationTime = 0.5;

    void AnimateAppearance(bool isShowing) override;
    void SetHidden(bool isHidden) override;
    bool IsHiddenOrInTransition() const override;

    /// A transition begins that passing things, such as the energy bar, should not outlast.
    Event<> Interrupted;
    /// It has come to rest on show.
    Event<> Arrived;

private:
    Task<> Fade(bool isShowing);
    Task<> Jump(bool isHidden);
    void Arrive();

    bool _inTransition = false;
    TaskScope _transition;
};

}  // namespace tarvelon
