#pragma once

#include "view/behaviour.h"

namespace tarvelon {

/// Covers its parent but for the notches and system bars of the device, on the sides that it adapts.
class adaptive_rect : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdaptiveRect)
    TARVELON_VALUE(bool, adaptiveWidth, true)
    TARVELON_VALUE(bool, adaptiveHeight, true)
    TARVELON_VALUE(bool, adaptiveTop, true)
    TARVELON_VALUE(bool, adaptiveBottom, true)

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;
    void Start() override;

private:
    Task<> ApplyAgain();
    void LogAndApply();
    void Apply();
};

/// Lifts itself by the height of the device's notch, to reach behind it from inside the safe area.
class MoveUpToSafeZone : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
};

/// Grows downwards by the height of the device's bottom bar.
class StretchDownFromSafeZone : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
};

}  // namespace tarvelon
