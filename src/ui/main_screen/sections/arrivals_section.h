#pragma once

#include "ui/main_screen/hud_section.h"

namespace tarvelon {

class WelcomeBackPopup;

/// What meets the player when the screen comes back: the income of an absence, and then the end of a world.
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
    Task<> FinishWorldAfter(WelcomeBackPopup* welcomeBack);
    WelcomeBackPopup* ShowWelcomeBackPopup();
    /// True when the finish popup is open now; a question that comes before it does not count.
    bool ShowFinishWorldPopupIfNeeded();
    Task<> AskAboutUnclaimedRewards();
    void ShowFinishWorldPopup();

    TaskScope _lateFinish;
};

}  // namespace tarvelon
