#pragma once

#include "ui_framework/older/pointer_helpers.h"
#include "view/behaviour.h"

namespace tarvelon {

/// A window on a backdrop that needs no window stack, and so can be shown before the game scene exists, or above it.
/// Like the windows of a stack, one modal is seen at a time: one shown over another covers it whole until it is
/// dismissed, and the backdrop stays as it was while they change places.
class Modal : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_FIELD(background_controller, background)
    TARVELON_FIELD(QQuickItem, window)

public:
    using Behaviour::Behaviour;

protected:
    /// Shows it above its siblings, and hides it again once `Dismiss` has been called.
    Task<> ShowUntilDismissed();
    void Dismiss() { _isDismissed = true; }
    bool IsDismissed() const { return _isDismissed; }

    background_controller& Background() const { return *_background; }

private:
    bool _isDismissed = false;
};

}  // namespace tarvelon
