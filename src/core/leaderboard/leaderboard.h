/*
 * Shows a list of rivals with the player's row slipped in, counted as one record more than there
 * are rivals.
 */
#pragma once

#include "core/leaderboard/i_leaderboard.h"
#include "core/leaderboard/leaderboard_state.h"

namespace tarvelon {

/// The player's place among rivals that are already sorted.
class Leaderboard final : public ILeaderboard {
public:
    // Only a reference is kept, so the list must outlive this object, and `Update` must follow
    // each change in it.
    explicit Leaderboard(const std::vector<LeaderboardActorState>& actors) : _actors(actors) {}

    void Update(int playerScore);

    int RecordsCount() const override { return static_cast<int>(_actors.size()) + 1; }
    LeaderboardUserRecord GetRecord(int index) const override;
    int PlayerRank() const override { return _rankIndex + 1; }
    int FinalPlayerRank() const override { return _finalRankIndex + 1; }

private:
    const std::vector<LeaderboardActorState>& _actors;
    int _playerScore = 0;
    int _rankIndex = -1;
    int _finalRankIndex = -1;
};

}  // namespace tarvelon
