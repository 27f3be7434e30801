#pragma once

#include "ui/popups/upgrades/base_upgrade_ui_controller.h"
#include "ui/popups/upgrades/upgrade_requirements_view.h"

namespace tarvelon {

/// The row of an upgrade that the player does not own yet.
class LockedUpgradeUIController : public BaseUpgradeUIController {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(UpgradeRequirementsView, blockedUpgradesTextRoot)

public:
    using BaseUpgradeUIController::BaseUpgradeUIController;

    int CurrentLevel() const override { return 0; }
    void UpdateCurrentState() override;
};

}  // namespace tarvelon
