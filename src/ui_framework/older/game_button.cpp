/*
 * Turns pointer events into clicks, sounds and a pressed look, and repeats the click while the
 * button is held. OnPointerDown starts the hold, Update counts its time and sends the repeats, and
 * OnPointerUp ends it.
 */
#include "ui_framework/older/game_button.h"

#include "services/developer_constants.h"
#include "services/older/sounder2.h"

namespace tarvelon {
namespace {

constexpr double ActivateHoldDuration = 0.3;
constexpr double HoldDuration = 0.1;
constexpr double FastHoldDuration = 0.05;
constexpr int ClicksBeforeFast = 20;
constexpr double DeveloperSpeedUp = 1000;

}  // namespace

void game_button::Awake() {
    m_interactable_2 = interactable();
    // The resting position also marks that the button has woken; show_pressed needs it to be set.
    m_anchored_position = _content_transform->position();
    _button_image->SetTint(interactable() ? _normal_color : _disabled_color);
    _button_image->SetSource(interactable() ? _normal_state_sprite : _pressed_state_sprite);
}

void game_button::Update() {
    if (!_allow_hold_click || !m_is_holding) {
        return;
    }
    m_elapsed_time += engine::DeltaTime();
    m_elapsed_time_sinse_pointer_down += engine::DeltaTime();
    // Both times run from the press, so the first repeat comes just after 0.3 seconds. Later ones
    // wait 0.1, and from 20 repeats on 0.05.
    if (m_elapsed_time_sinse_pointer_down <= ActivateHoldDuration || m_elapsed_time <= repeat_period()) {
        return;
    }
    ++m_num_hold_clicks;
    // The remainder is dropped, so one frame sends one repeat at most, however short the period.
    m_elapsed_time = 0;
    if (interactable()) {
        // The press has just sounded for the first repeat.
        if (m_num_hold_clicks > 1) {
            sounder2::instance().play_button_down_sound();
        }
        m_click_event.send(click_type::holding);
    }
}

double game_button::repeat_period() const {
    const double period = m_num_hold_clicks >= ClicksBeforeFast ? FastHoldDuration : HoldDuration;
    return developer_constants::instance().developer_build ? period / DeveloperSpeedUp : period;
}

void game_button::set_interactable_impl(bool value) {
    if (!value) {
        // A button disabled while held starts over, with the full delay and the slow pace.
        restart_hold();
    }
    // Before it wakes there is nothing to show: Awake takes the state as it then is.
    if (std::exchange(m_interactable_2, value) == value || !m_anchored_position) {
        return;
    }
    _button_image->SetTint(value ? _normal_color : _disabled_color);
    if (!value || m_is_holding) {
        show_pressed(value);
    }
}

void game_button::OnPointerDown(QPointF) {
    m_is_holding = true;
    restart_hold();
    if (interactable()) {
        show_pressed(true);
        sounder2::instance().play_button_down_sound();
    }
}

void game_button::OnPointerUp(QPointF) {
    m_is_holding = false;
    // A button disabled during the press was already drawn as released, so only the holding flag
    // needs clearing.
    if (interactable()) {
        show_pressed(false);
        sounder2::instance().play_button_up_sound();
    }
}

void game_button::OnPointerClick(QPointF) {
    if (interactable()) {
        m_click_event.send(click_type::normal);
    }
}

void game_button::show_pressed(bool pressed) {
    _button_image->SetSource(pressed ? _pressed_state_sprite : _normal_state_sprite);
    // Content resting at (0, -4) moves to (0, 4) while pressed.
    _content_transform->setPosition(pressed ? -*m_anchored_position : *m_anchored_position);
}

void game_button::restart_hold() {
    m_num_hold_clicks = 0;
    m_elapsed_time = 0;
    m_elapsed_time_sinse_pointer_down = 0;
}

}  // namespace tarvelon

#include "moc_game_button.cpp"
