/*
 * Polls the ads service for a rewarded advertisement and switches the button when the answer
 * changes.
 */
#include "ui_framework/widgets/watch_ad_button.h"

#include "ads/ads.h"

namespace tarvelon {

void WatchADButton::OnEnable() {
    MoveContentButton::OnEnable();
    _routines.Start(FollowAvailability());
}

Task<> WatchADButton::FollowAvailability() {
    std::optional<bool> wasAvailable;
    while (true) {
        const bool isAvailable = ads::instance().is_rewarded_ads_available();
        // The empty optional equals neither answer, so the first round always sets the button.
        if (std::exchange(wasAvailable, isAvailable) != isAvailable) {
            SetInteractable(isAvailable);
        }
        co_await Delay(CheckAvailablePeriod);
    }
}

}  // namespace tarvelon

#include "moc_watch_ad_button.cpp"
