/*
 * Declares a HUD section that polls for affordable upgrades while its routine runs and answers
 * chapter changes and tutorial requests in between.
 */
#pragma once

#include "ui/main_screen/hud_section.h"
#include "ui/tutorials/tarvelon_tutorials_service.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The upgrades button, with the number of upgrades that the player can afford.
class UpgradesSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, upgradesBtn)
    TARVELON_FIELD(QQuickItem, availableUpgradesBubbleRoot)
    TARVELON_FIELD(Label, availableUpgradesBubbleText)

public:
    static constexpr double UpdateAvailableToBuyUpgradesPeriodSec = 0.5;

    // Only the address is kept, so the service must outlive the section. It has to be set before
    // Awake, which subscribes through it.
    void Construct(TarvelonTutorialsService& tutorials) { _tutorials = &tutorials; }

protected:
    void Awake() override;
    void OnEnable() override { _routines.Start(KeepCounting()); }

private:
    Task<> KeepCounting();
    void UpdateAvailableUpgradesBubble();
    void OnWorldChapterChanged();
    void OnTutorialRequested(Tutorial tutorial);

    TarvelonTutorialsService* _tutorials = nullptr;
};

}  // namespace tarvelon
