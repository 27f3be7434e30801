/*
 * Ties a label's colour to a button's state through a subscription made in Start and cancelled in
 * OnDestroy.
 */
#pragma once

#include "ui_framework/older/ui_button.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Colours a label by whether an older button is interactable.
class button_text_color_helper : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonTextColorHelper)
    TARVELON_OPTIONAL_FIELD(Label, text)
    TARVELON_OPTIONAL_FIELD(ui_button, button)
    TARVELON_VALUE(QColor, active_color, Qt::white)
    TARVELON_VALUE(QColor, disabled_color, Qt::lightGray)

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
    void OnDestroy() override { m_subscriptions.cancel(); }

private:
    // The callback held here captures this object, so it must not outlive it.
    subscriptions m_subscriptions;
};

}  // namespace tarvelon
