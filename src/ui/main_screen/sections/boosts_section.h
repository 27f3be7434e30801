/*
 * Puts the timed bonuses on the main screen, with buttons that open their popups and timers that
 * show what is left. Construct supplies the bonus service, Awake binds the buttons and subscribes
 * to that service, and Refresh brings the display up to date as a whole. Between refreshes the
 * service's events update the doublings together and the boosters one at a time.
 */
#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "ui/main_screen/hud_section.h"
#include "ui_framework/widgets/button_timer.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The two doublings and the three boosters, with their countdowns. The booster started last heads its list.
class BoostsSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, doubleTapIncomeBtn)
    TARVELON_FIELD(Button, doublePassiveIncomeBtn)
    TARVELON_FIELD(Button, boosterUnlimitedEnergyButton)
    TARVELON_FIELD(Button, boosterActiveIncomeFactorButton)
    TARVELON_FIELD(Button, boosterPassiveIncomeFactorButton)
    TARVELON_FIELD(ButtonTimer, bonusActiveIncomeBtnTimer)
    TARVELON_FIELD(ButtonTimer, bonusPassiveIncomeBtnTimer)
    TARVELON_FIELD(ButtonTimer, infinityEnergyBoosterTimer)
    TARVELON_FIELD(ButtonTimer, bonusActiveIncomeBoosterTimer)
    TARVELON_FIELD(ButtonTimer, bonusPassiveIncomeBoosterTimer)

public:
    // Has to run before Awake, which dereferences the service. Only the address is kept, so the
    // service must outlive the section.
    void Construct(IWorldBonusesService& bonusesService) { _bonusesService = &bonusesService; }

    void Refresh() override;

protected:
    void Awake() override;

private:
    // Built from the fields on each call; the pointers in it are not owned.
    std::array<std::pair<Bonus, ButtonTimer*>, 3> BoosterTimers() const;
    void UpdateDoublings();
    void OnBonusDurationUpdated(Bonus bonus, float duration);

    IWorldBonusesService* _bonusesService = nullptr;
};

}  // namespace tarvelon
