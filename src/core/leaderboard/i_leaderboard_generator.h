#pragma once

#include <memory>

#include "core/leaderboard/i_leaderboard.h"
#include "core/leaderboard/leaderboard_state.h"

namespace tarvelon {

/// Plays the rivals. Nothing runs in the background: they catch up whenever they are processed.
class ILeaderboardGenerator : public Interface {
public:
    /// Does nothing unless the time is later than that of the last call.
    virtual void Process(int currentPlayerScore, double currentServerTime) = 0;
    virtual const ILeaderboard& GetLeaderboard() = 0;
    /// The very record that `Process` advances, so whoever saves it saves the simulation.
    virtual std::shared_ptr<LeaderboardState> CurrentState() const = 0;
    virtual std::string Serialize() const = 0;
};

}  // namespace tarvelon
