#pragma once

#include "core/goals/i_goal.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "ui/kit/gauge.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// One goal's row. It keeps no goal: the popup hands it the one that is in its place now.
class GoalUIController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Button, gatherButton)
    TARVELON_FIELD(QQuickItem, disabledButton)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Gauge, progressFill)
    TARVELON_FIELD(Label, name)
    TARVELON_FIELD(Label, description)
    TARVELON_FIELD(Label, rewardValue)
    TARVELON_FIELD(Label, rewardValueDisabled)

public:
    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& dataProvider) { _dataProvider = &dataProvider; }

    void InitGoal(const IGoal& goal);
    /// Only the progress and the button.
    void UpdateState(const IGoal& goal);

    Event<> GatherRequested;

protected:
    void Awake() override;

private:
    ICurrentWorldDataProvider* _dataProvider = nullptr;
};

}  // namespace tarvelon
