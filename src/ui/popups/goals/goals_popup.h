#pragma once

#include "core/goals/i_world_goals_service.h"
#include "ui/popups/goals/goal_ui_controller.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// The current world's goals, followed live. A gathered goal's row shows its successor at once.
class GoalsPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_LIST(GoalUIController, goalViews)
    TARVELON_TEXT(gatherSound, "coins")

public:
    void Construct(IWorldGoalsService& goalsService) { _goalsService = &goalsService; }

protected:
    void Awake() override;
    void OnEnable() override { ShowGoals(); }
    void Update() override;

private:
    void ShowGoals();
    void OnGatherRequested(int slot);

    IWorldGoalsService* _goalsService = nullptr;
    int _shownCount = 0;
};

}  // namespace tarvelon
