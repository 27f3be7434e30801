/*
 * Offers the heavenly prayer through a button that, on a change to available, appears only after
 * its popup is loaded and set up. Once the prayer starts, the button's timer runs for the reported
 * duration.
 */
#include "ui/main_screen/sections/heavenly_prayer_section.h"

#include "ui/popups/prayers/heavenly_prayer_popup.h"

namespace tarvelon {

void HeavenlyPrayerSection::Refresh() {
    _heavenlyPrayersBtn->setVisible(_bonusesService->IsPrayersBonusAvailable());
    _heavenlyPrayersBtnTimer->ResetTimer();
}

void HeavenlyPrayerSection::Awake() {
    Bind(_heavenlyPrayersBtn, [this] { OnHeavenlyPrayersBtn(); });
    _subscriptions +=
        _bonusesService->PrayersBonusAvailableChanged.Subscribe(this, &HeavenlyPrayerSection::OnAvailableChanged);
    _subscriptions += _bonusesService->PrayersBonusStarted.Subscribe(
        [this](const std::string&, float duration) { _heavenlyPrayersBtnTimer->StartTimer(duration); });
}

void HeavenlyPrayerSection::OnAvailableChanged(bool isAvailable) {
    // An offer may still be loading its popup. Unless it is cancelled first, it could show the
    // button after the prayer has been withdrawn.
    _tasks.CancelAll();
    _heavenlyPrayersBtn->setVisible(false);
    if (isAvailable) {
        _tasks.Start(Offer());
    }
}

Task<> HeavenlyPrayerSection::Offer() {
    _styleSetter->InitView();
    HeavenlyPrayerPopup* popup = co_await Popups().Preload<HeavenlyPrayerPopup>();
    popup->InitView();
    // This comes last so that a tap cannot reach the popup before InitView has prepared it.
    _heavenlyPrayersBtn->setVisible(true);
}

void HeavenlyPrayerSection::OnHeavenlyPrayersBtn() {
    if (_bonusesService->IsPrayersBonusAvailable()) {
        Popups().Show<HeavenlyPrayerPopup>();
    } else {
        // The button can be visible with nothing on offer, so such a tap hides it and opens no
        // popup.
        _heavenlyPrayersBtn->setVisible(false);
    }
}

}  // namespace tarvelon

#include "moc_heavenly_prayer_section.cpp"
