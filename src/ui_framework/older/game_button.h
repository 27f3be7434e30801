#pragma once

#include <QColor>

#include "ui_framework/older/ui_button.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The older layer's button. Pressed, it swaps its sprite and mirrors its content's position; held, it may repeat its
/// click, slowly at first. It sounds through the older audio player.
class game_button : public ui_button {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameButton)
    TARVELON_FIELD(Sprite, button_image)
    TARVELON_FIELD(QQuickItem, content_transform)
    TARVELON_TEXT(normal_state_sprite, {})
    TARVELON_TEXT(pressed_state_sprite, {})
    TARVELON_VALUE(QColor, normal_color, Qt::white)
    TARVELON_VALUE(QColor, disabled_color, Qt::gray)
    TARVELON_VALUE(bool, allow_hold_click, false)

public:
    using ui_button::ui_button;

protected:
    void Awake() override;
    void Update() override;
    void set_interactable_impl(bool value) override;
    void OnPointerDown(QPointF point) override;
    void OnPointerUp(QPointF point) override;
    void OnPointerClick(QPointF point) override;

private:
    void show_pressed(bool pressed);
    void restart_hold();
    double repeat_period() const;

    std::optional<QPointF> m_anchored_position;
    bool m_is_holding = false;
    double m_elapsed_time = 0;
    double m_elapsed_time_sinse_pointer_down = 0;
    int m_num_hold_clicks = 0;
    bool m_interactable_2 = true;
};

}  // namespace tarvelon
