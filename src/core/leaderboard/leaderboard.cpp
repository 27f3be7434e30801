/*
 * Places the player in front of the first rival whose score is not above the player's, without
 * moving any rival.
 */
#include "core/leaderboard/leaderboard.h"

#include <algorithm>

namespace tarvelon {

void Leaderboard::Update(int playerScore) {
    const auto firstReached = [&](auto scoreOf) {
        const auto isReached = [&](int score) { return score <= playerScore; };
        return static_cast<int>(std::ranges::find_if(_actors, isReached, scoreOf) - _actors.begin());
    };
    _playerScore = playerScore;
    _rankIndex = firstReached(&LeaderboardActorState::CurrentScore);
    _finalRankIndex = firstReached(&LeaderboardActorState::GetFinalScore);
}

LeaderboardUserRecord Leaderboard::GetRecord(int index) const {
    if (index == _rankIndex) {
        return {PlayerRank(), LeaderboardUserRecord::PlayerID, _playerScore, FinalPlayerRank()};
    }
    // The player's row takes up one index, so rows below it are shifted: with the player at index
    // 2, row 3 is actor 2.
    const LeaderboardActorState& actor = _actors.at(index < _rankIndex ? index : index - 1);
    return {index + 1, actor.Id(), actor.CurrentScore()};
}

}  // namespace tarvelon
