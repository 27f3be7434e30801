/*
 * Shows or hides the blocker on each update, as the ads service reports.
 */
#include "ui_framework/older/watch_ad_availability.h"

#include "ads/ads.h"

namespace tarvelon {

void watch_ad_availability::Update() {
    _blocker_image->setVisible(ads::instance().is_watch_blocked());
    // Without the base call the spinner would stand still.
    waiting_indicator_controller::Update();
}

}  // namespace tarvelon

#include "moc_watch_ad_availability.cpp"
