/*
 * Holds the interactable flag and hands clicks and flag changes to subscribers through two
 * streams.
 */
#include "ui_framework/older/ui_button.h"

namespace tarvelon {

void ui_button::set_interactable(bool value) {
    m_interactable_event.send(value);
    m_interactable = value;
    // The hook runs last, when the flag already has its new value, so an override may read
    // `interactable()`.
    set_interactable_impl(value);
}

void ui_button::on_click(subscriptions& owner, stream<click_type>::handler action) {
    m_click_event.subscribe(owner, std::move(action));
}

void ui_button::on_interactable(subscriptions& owner, stream<bool>::handler action) {
    m_interactable_event.subscribe(owner, std::move(action));
    m_interactable_event.send(m_interactable);
}

}  // namespace tarvelon

#include "moc_ui_button.cpp"
