#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/rewards/unopened_rewards.h"
#include "ui/main_screen/hud_section.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The four gifts that come and go by themselves, and the showing of every reward that is announced.
class GiftsSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, presentBtn)
    TARVELON_FIELD(Button, prayForAdsBtn)
    TARVELON_FIELD(Button, goldForAdsBtn)
    TARVELON_FIELD(Button, boosterForAdsBtn)

public:
    void Construct(IWorldBonusesService& bonusesService, UnopenedRewards& unopened);

    void Refresh() override;

protected:
    void Awake() override;

private:
    void ShowWhile(const Event<bool>& availableChanged, QQuickItem* button);
    void OnRewardsSetGathered(const RewardSet& rewards, const std::string& placement, const std::string& sourceId);
    Task<> OpenLeftovers();

    IWorldBonusesService* _bonusesService = nullptr;
    UnopenedRewards* _unopened = nullptr;
};

}  // namespace tarvelon
