#pragma once

#include "view/behaviour.h"

namespace tarvelon {

/// An effect that hides itself `timeout` seconds after each showing, and may begin with a sound.
class DisableWithTimeout : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(float, timeout, 1)
    TARVELON_TEXT(soundId, {})

public:
    using Behaviour::Behaviour;

protected:
    void OnEnable() override;

private:
    Task<> HideLater();
};

}  // namespace tarvelon
