#pragma once

#include "view/widgets/button.h"

namespace tarvelon {

/// Answers each click of a button with the next of its sounds and a haptic pulse.
class ButtonClickSoundEmitter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// By default, the button that holds it.
    TARVELON_OPTIONAL_FIELD(Button, button)
    TARVELON_TEXTS(soundIds)
    TARVELON_VALUE(bool, randomizeStart, true)

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;

private:
    void OnClicked();

    std::size_t _currentSoundIndex = 0;
};

}  // namespace tarvelon
