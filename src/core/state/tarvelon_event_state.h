#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/leaderboard/leaderboard_state.h"
#include "core/rewards/reward_set.h"
#include "engine/record.h"

namespace tarvelon {

struct ScoreRewardState {
    int TargetScore = 0;
    RewardSet Rewards;
    bool WasGathered = false;

    TARVELON_RECORD(TargetScore, Rewards, WasGathered)
};

struct EventState {
    int EventWorldId = 0;
    double StartEventTime = 0;
    int CurrentScore = 0;

    double EventDurationLeftSeconds(double currentTime, double eventDurationSec) const {
        return StartEventTime + eventDurationSec - currentTime;
    }

    TARVELON_RECORD(EventWorldId, StartEventTime, CurrentScore)
};

/// The timed event that is running. Its rewards are drawn when it starts, so they never change under the player.
struct TarvelonEventState : EventState {
    std::vector<ScoreRewardState> ScoreRewards;
    /// In place order.
    std::vector<RewardSet> FirstPlacesRewards;
    std::shared_ptr<tarvelon::LeaderboardState> LeaderboardState;

    TARVELON_DERIVED_RECORD(EventState, ScoreRewards, FirstPlacesRewards, LeaderboardState)
};

enum class FirstEventInfoState { Undefined = 0, NotShown = 1, Shown = 2 };

/// The history of timed events.
struct GameEventsState {
    int StartedEventsCount = 0;
    double FinishPreviousEventTime = 0;
    std::vector<int> PreviousEventIds;
    tarvelon::FirstEventInfoState FirstEventInfoState = tarvelon::FirstEventInfoState::Undefined;

    TARVELON_RECORD(StartedEventsCount, FinishPreviousEventTime, PreviousEventIds, FirstEventInfoState)
};

}  // namespace tarvelon
