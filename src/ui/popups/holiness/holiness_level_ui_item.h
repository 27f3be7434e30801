/*
 * Declares a row bound to one level at a time. It stores the level but not the reward's state,
 * which comes from the data provider at each refresh. Construct comes before Init, which already
 * needs the provider.
 */
#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/rewards/character_levels_rewards_model.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "ui/popups/rewards/reward_item_view.h"
#include "view/animation/animator.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// One holiness level and its reward. It is grey, and keeps its saying to itself, until the level is reached.
class HolinessLevelUIItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Sprite, flag)
    TARVELON_FIELD(QQuickItem, gatharedMark)
    TARVELON_FIELD(Button, gatherRewardButton)
    TARVELON_FIELD(RewardItemView, rewardItemView)
    TARVELON_FIELD(Label, levelCounter)
    TARVELON_FIELD(Label, levelName)
    TARVELON_FIELD(Label, quote)
    TARVELON_FIELD(Animator, rewardAnimator)

public:
    using Behaviour::Behaviour;

    // Both services are held by address and must outlive the row.
    void Construct(ICurrentWorldDataProvider& dataProvider, IWorldBonusesService& bonusesService);
    void Init(int level, const CharacterLevelReward& reward);

protected:
    void Awake() override { _gatherRewardButton->OnClick(this, &HolinessLevelUIItem::Gather); }

private:
    void UpdateState();
    // If the service refuses, this logs an error and leaves the row as it was.
    void Gather();

    ICurrentWorldDataProvider* _dataProvider = nullptr;
    IWorldBonusesService* _bonusesService = nullptr;
    // Counts from 1 once Init has run; 0 means that no level is set yet.
    int _level = 0;
};

}  // namespace tarvelon
