/*
 * Shows the energy bar when the active state turns on, unless input is blocked, and hides it when
 * the screen reports an interruption.
 */
#include "ui/main_screen/sections/energy_section.h"

namespace tarvelon {

void EnergySection::Awake() {
    _subscriptions += _screen->Interrupted.Subscribe(_energyBar, &EnergyBarUIController::HideIfVisible);
    _subscriptions += _dataProvider->ActiveStateChanged.Subscribe([this](bool isActive) {
        if (isActive && !IsInputBlocked()) {
            _energyBar->Show();
        }
    });
}

}  // namespace tarvelon

#include "moc_energy_section.cpp"
