/*
 * Declares the guardian's HUD section, which mixes polling with events: progress is read in Update
 * and readiness is pushed by the bonuses service.
 */
#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "ui/kit/gauge.h"
#include "ui/main_screen/hud_section.h"
#include "view/animation/animator.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The angel guardian's button: what it has gathered, and how near that is to being ready.
class GuardianSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, angelGuardianBtn)
    TARVELON_FIELD(Gauge, angelGuardianFill)
    TARVELON_FIELD(Label, angelGuardianValue)
    TARVELON_FIELD(Animator, angelGuardianActiveAnimator)
    TARVELON_TEXT(angelGuardianReadySound, "gardian_collect")

public:
    void Construct(IWorldBonusesService& bonusesService) { _bonusesService = &bonusesService; }

    void Refresh() override;

protected:
    void Awake() override;
    void Update() override;
    // The number has not changed, so Update would not notice a new language; the text has to be
    // formatted again here.
    void OnLanguageChanged() override { UpdateAngelGuardianValue(); }

private:
    void UpdateAngelGuardianValue();
    void OnAvailableToGatherChanged(bool isAvailable);
    void AngelGuardianBtnClick();

    IWorldBonusesService* _bonusesService = nullptr;
    // The world state's reward when the text was last written, used only to spot a change. A
    // starting reward of 0 equals this default, so the first text relies on Refresh.
    double _prevAngelsReward = 0;
};

}  // namespace tarvelon
