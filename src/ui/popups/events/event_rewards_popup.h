#pragma once

#include <QQmlComponent>

#include "ui/popups/events/event_reward_goal_ui_item_view.h"
#include "ui_framework/windows/base_popup.h"
#include "view/row_list.h"

namespace tarvelon {

class IShieldsService;

/// The running event's score and its stages, filled afresh at every opening. It closes when the event ends.
class EventRewardsPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Label, currentScore)
    TARVELON_FIELD(Sprite, eventScoreIcon)
    TARVELON_FIELD(QQmlComponent, stageTemplate)
    TARVELON_FIELD(QQuickItem, stagesRoot)

public:
    void Construct(IEventDataProvider& eventDataProvider, IShieldsService& shieldsService);

protected:
    void Awake() override;
    void OnEnable() override { Fill(); }

private:
    void Fill();

    IEventDataProvider* _eventDataProvider = nullptr;
    IShieldsService* _shieldsService = nullptr;
    RowList<EventRewardGoalUIItemView> _rewardGoalsItems;
};

}  // namespace tarvelon
