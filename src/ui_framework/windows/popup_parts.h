#pragma once

#include "view/animation/animator.h"

namespace tarvelon {

/// Makes the button that holds it the close control of the popup around them.
class ClosesPopup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;
};

/// Sounds the opening of the popup around it, and keeps that popup on show while the animator plays "close".
/// Outside a popup it does nothing.
class PopupTransition : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Animator, animator)
    TARVELON_VALUE(float, closeTime, 0)
    TARVELON_TEXT(openSound, "popup_open")
    /// The popup comes or goes in front of another, so the game stays dimmed as it was.
    TARVELON_PROPERTY(bool, joined, Joined, false, )

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;

private:
    void PlayClose();
};

}  // namespace tarvelon
