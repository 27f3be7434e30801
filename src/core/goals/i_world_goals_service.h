#pragma once

#include <vector>

#include "core/goals/i_goal.h"
#include "engine/event.h"

namespace tarvelon {

/// The current world's short tasks. There are none until the world's income is known.
/// Goals come and go, so keep a goal's index rather than the goal.
class IWorldGoalsService : public Interface {
public:
    /// With the index of a goal that has become fulfilled, or has ceased to be.
    Event<int> GoalFulfilled;
    /// With the index of a goal that has been paid and replaced.
    Event<int> GoalGathered;

    virtual std::vector<const IGoal*> GetActiveGoals() const = 0;
    /// Null for an index out of range.
    virtual const IGoal* GetActiveGoal(int index) const = 0;
    virtual int GoalsCount() const = 0;
    virtual int FulfilledGoalsCount() const = 0;
    /// Pays a fulfilled goal and puts a new one in its place; when none can be made, the goal is removed.
    virtual bool GatherGoalReward(int index) = 0;
    virtual void RegenerateAllGoals() = 0;
};

}  // namespace tarvelon
