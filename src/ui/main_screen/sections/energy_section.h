#pragma once

#include "ui/main_screen/hud_section.h"
#include "ui/main_screen/widgets/energy_bar_ui_controller.h"

namespace tarvelon {

/// Brings the energy bar in when the player begins to pray, beside the current world's hero.
class EnergySection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(EnergyBarUIController, energyBar)

public:
    void Refresh() override { _energyBar->SetWorldId(_dataProvider->CurrentWorldId()); }

protected:
    void Awake() override;
};

}  // namespace tarvelon
