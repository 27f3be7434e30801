/*
 * Joins a quick-time target, an income display and a collectables button in one HUD section that
 * works from a borrowed bonuses service. Construct has to run before anything that reads the
 * service, because the pointer is null until then.
 */
#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "ui/main_screen/hud_section.h"
#include "ui/main_screen/widgets/bonus_income_ui_controller.h"
#include "ui/main_screen/widgets/quick_time_bonus_ui_controller.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The wandering donation, what a tap on it pays, and the collection that its finds go to.
class DonationsSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(QuickTimeBonusUIController, quickTimeBonusesController)
    TARVELON_FIELD(BonusIncomeUIController, bonusIncome)
    TARVELON_FIELD(Button, collectablesBtn)
    TARVELON_FIELD(QQuickItem, collectionRewardAwailableBubble)

public:
    void Construct(IWorldBonusesService& bonusesService) { _bonusesService = &bonusesService; }

    void Refresh() override;

protected:
    void Awake() override;

private:
    // Withdrawing goes through the controller's own Hide, so the section keeps no flag of its own
    // for whether a target is out.
    void Withdraw() { _quickTimeBonusesController->Hide(false); }
    void OnTargetHidden(bool bonusGathered, const std::string& collectableId, QPointF position);
    void OnDonateGathered(glm::vec3 position, const std::string& collectableId, const std::string& boosterId);
    void UpdateCollectionRewardsBubble();
    void UpdateCollectablesIfNeed();

    // Not owned: the section stores only the address, so the service must outlive it.
    IWorldBonusesService* _bonusesService = nullptr;
};

}  // namespace tarvelon
