/*
 * Turns a wait into a gauge fill, a clock text and the wording of an offer, and runs a rewarded
 * advertisement behind a button. Nothing is kept between calls, so the owner has to call Draw
 * again as the time runs down.
 */
#include "ui/kit/speed_up_view.h"

#include "ads/ads.h"
#include "engine/text.h"
#include "ui_framework/widgets/button_timer.h"

namespace tarvelon {
namespace {

/// "59:59", and "01:02:00" from an hour up.
std::string WaitText(double seconds) {
    constexpr std::string_view NoHours = "00:";
    const std::string text = CountdownText(seconds);
    // "00:59:59" loses its first three characters, while "01:02:00" does not start with the prefix
    // and stays whole.
    return text.starts_with(NoHours) ? text.substr(NoHours.size()) : text;
}

}  // namespace

void SpeedUpView::Draw(double secondsLeft, int totalSeconds, int skipSeconds) const {
    constexpr int Minute = 60;
    // With 300 of 1200 seconds left the gauge stands at 0.75. A total of 0 is taken as 1, so there
    // is no division by zero.
    progress->SetFillAmount(1 - secondsLeft / std::max(totalSeconds, 1));
    timeLeft->SetText(WaitText(secondsLeft));
    offer->SetText(secondsLeft < skipSeconds ? Localize("skip")
                                             : fmt::format("-{} {}", skipSeconds / Minute, Localize("minutes")));
}

Task<bool> WatchAdWith(Button* button) {
    button->SetInteractable(false);
    // The button is used again after this wait, so it has to outlive the advertisement.
    const bool wasWatched = co_await ads::instance().watch_rewarded_and_wait();
    button->SetInteractable(true);
    co_return wasWatched;
}

}  // namespace tarvelon
