#pragma once

#include "ui/kit/gauge.h"
#include "ui/popups/rewards/reward_item_view.h"
#include "view/widgets/button.h"

namespace tarvelon {

class IEventDataProvider;
class IWorldBonusesService;
struct TarvelonEventState;

/// One score stage. It keeps only its number and reads the running event each time, so that it can neither show nor
/// pay the stage of an event that is over.
class EventRewardGoalUIItemView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Button, collectButton)
    TARVELON_FIELD(Label, scoreGoal)
    TARVELON_FIELD(QQuickItem, tapToCollect)
    TARVELON_FIELD(QQuickItem, completed)
    TARVELON_FIELD(Gauge, progressFill)
    TARVELON_LIST(RewardItemView, rewards)

public:
    using Behaviour::Behaviour;

    void Construct(IWorldBonusesService& bonusesService, IEventDataProvider& eventDataProvider);

    void Init(const TarvelonEventState& event, float rewardsFactor, int rewardIndex);

protected:
    void Awake() override;

private:
    void UpdateViewState(const TarvelonEventState& event);
    void GatherReward();

    IWorldBonusesService* _bonusesService = nullptr;
    IEventDataProvider* _eventDataProvider = nullptr;
    float _rewardFactor = 1;
    int _rewardIndex = 0;
};

}  // namespace tarvelon
