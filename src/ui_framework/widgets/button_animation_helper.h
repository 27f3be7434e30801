#pragma once

#include "view/behaviour.h"

namespace tarvelon {

/// Sets the triggers "down" and "up" of the animator in the pointer area that holds it.
class button_animation_helper : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonAnimationHelper)

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
};

}  // namespace tarvelon
