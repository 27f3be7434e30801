/*
 * Adds to the base row's update what blocks the first level, and hides it once nothing does.
 */
#include "ui/popups/upgrades/locked_upgrade_ui_controller.h"

namespace tarvelon {

void LockedUpgradeUIController::UpdateCurrentState() {
    BaseUpgradeUIController::UpdateCurrentState();
    _blockedUpgradesTextRoot->setVisible(IsBlocked());
    if (IsBlocked()) {
        _blockedUpgradesTextRoot->Show(*Model().GetBlockerAtLevel(0), *_world);
    }
}

}  // namespace tarvelon

#include "moc_locked_upgrade_ui_controller.cpp"
