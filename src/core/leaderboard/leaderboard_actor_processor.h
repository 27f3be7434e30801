#pragma once

#include "core/leaderboard/leaderboard_template.h"

namespace tarvelon {

/// Moves one rival along its profile's curve.
class LeaderboardActorProcessor {
public:
    LeaderboardActorProcessor(LeaderboardActorState& actor, const LeaderboardActorModelTemplate& profile,
                              const LeaderboardState& leaderboard)
        : _actor(actor), _profile(profile), _leaderboard(leaderboard) {}

    /// A rival who is resting, or whose gain is still too small, stays as it is and is paid in one step later.
    void Process(double time);
    void ProjectFinalScore();

private:
    float Normalized(double time) const;
    float ScorePercent(float normalizedTime) const;
    /// The gain from the last update to `normalizedTime`.
    int CalcDeltaScore(float normalizedTime) const;

    LeaderboardActorState& _actor;
    const LeaderboardActorModelTemplate& _profile;
    const LeaderboardState& _leaderboard;
};

}  // namespace tarvelon
