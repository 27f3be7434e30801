#pragma once

#include "ui/main_screen/hud_section.h"

namespace tarvelon {

/// What meets the player when the screen comes back: the end of a world, or else the income of an absence.
class ArrivalsSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto UnclaimedRewardsPopupHeaderKey = "unclaimed_rewards_available_header";
    static constexpr auto UnclaimedRewardsPopupHDescKey = "unclaimed_rewards_available_desc";

protected:
    void Awake() override;

private:
    void OnArrived();
    void OnAbsenceIncomeAcceptRequested();
    void OnUpgradeBought();
    Task<> FinishWorldOnAClearScreen();
    void ShowWelcomeBackPopup();
    /// True when the finish popup is open now; a question that comes before it does not count.
    bool ShowFinishWorldPopupIfNeeded();
    Task<> AskAboutUnclaimedRewards();
    void ShowFinishWorldPopup();

    TaskScope _lateFinish;
};

}  // namespace tarvelon
