#pragma once

#include "core/goals/i_goal.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The toast of a fulfilled goal. A new goal replaces the one on show and starts the time over.
class GoalReachedNotificationUIController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Label, description)
    TARVELON_VALUE(float, inAnimationTime, 0.25f)
    TARVELON_VALUE(float, stayDuration, 5)
    TARVELON_VALUE(float, outAnimationTime, 1)

public:
    void ShowGoalFinished(const IGoal& goal, const ICurrentWorldDataProvider& dataProvider);

private:
    Task<> FadeInAndOut();
};

}  // namespace tarvelon
