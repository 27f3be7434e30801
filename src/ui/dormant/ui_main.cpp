/*
 * Links the upgrades button to a handler that creates the upgrades popup from its QML file and
 * runs its appearance as a routine.
 */
#include "ui/dormant/ui_main.h"

#include "ui/dormant/prototype_upgrades.h"
#include "view/templates.h"

namespace tarvelon {

void ui_main::Start() {
    _upgrades_button->on_click(m_subscriptions, [this](ui_button::click_type) { open_upgrades(); });
}

void ui_main::open_upgrades() {
    constexpr float DoubleTapSeconds = 0.25f;
    // The pause comes before the popup is opened, so the second tap of a double tap within 0.25
    // seconds does not open another.
    m_subscriptions.pause_for_seconds(DoubleTapSeconds);
    _routines.Start(Instantiate<upgrades_popup>(":/ui/dormant/prototype_upgrades.qml", this)->show_and_wait());
}

}  // namespace tarvelon

#include "moc_ui_main.cpp"
