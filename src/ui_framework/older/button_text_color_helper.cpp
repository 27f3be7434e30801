/*
 * Recolours the label whenever the button reports its state; with either field unset, it does
 * nothing.
 */
#include "ui_framework/older/button_text_color_helper.h"

namespace tarvelon {

void button_text_color_helper::Start() {
    if (_button && _text) {
        _button->on_interactable(m_subscriptions, [this](bool interactable) {
            _text->SetColor(interactable ? _active_color : _disabled_color);
        });
    }
}

}  // namespace tarvelon

#include "moc_button_text_color_helper.cpp"
