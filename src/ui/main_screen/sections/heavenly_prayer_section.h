#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "ui/main_screen/hud_section.h"
#include "ui/main_screen/widgets/prayers_button_style_setter.h"
#include "ui_framework/widgets/button_timer.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The button of the heavenly prayer on offer, which stays and counts down once the prayer is taken.
class HeavenlyPrayerSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, heavenlyPrayersBtn)
    TARVELON_FIELD(PrayersButtonStyleSetter, styleSetter)
    TARVELON_FIELD(ButtonTimer, heavenlyPrayersBtnTimer)

public:
    void Construct(IWorldBonusesService& bonusesService) { _bonusesService = &bonusesService; }

    void Refresh() override;

protected:
    void Awake() override;

private:
    void OnAvailableChanged(bool isAvailable);
    Task<> Offer();
    void OnHeavenlyPrayersBtn();

    IWorldBonusesService* _bonusesService = nullptr;
};

}  // namespace tarvelon
