/*
 * Keeps the record of a simulated leaderboard: it builds the record, shifts its times and turns it
 * to and from JSON. The start, the last update and the actors' processing times are points on one
 * clock, so a correction has to reach them together.
 */
#include "core/leaderboard/leaderboard_state.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "toolkit/serializer.h"

namespace tarvelon {

void LeaderboardActorState::AppendScore(int delta) {
    // The sum stops at the limits of int, so a very high score can't wrap round to a negative one.
    _currentScore = SaturatingAdd(_currentScore, delta);
}

LeaderboardState::LeaderboardState(std::string eventId, double duration, double startTime, int maxScore,
                                   std::vector<LeaderboardActorState> actors)
    : LastUpdateTime(startTime),
      _eventID(std::move(eventId)),
      _duration(duration),
      _startTime(startTime),
      _maxScore(maxScore),
      _actorStates(std::move(actors)) {}

void LeaderboardState::FollowTheClockBack(const ClockWentBack& back) {
    // The duration is a length, not a point in time, so it needs no correction.
    _startTime = back.Start(_startTime);
    LastUpdateTime = back.Start(LastUpdateTime);
    for (LeaderboardActorState& actor : _actorStates) {
        actor.LastProcessingTime = back.Start(actor.LastProcessingTime);
    }
}

std::optional<LeaderboardState> LeaderboardState::DeserializeFromJson(std::string_view json) {
    try {
        return serializer::from_string_json<LeaderboardState>(json);
    } catch (const JsonError& failure) {
        log::Exception(failure);
        return std::nullopt;
    }
}

std::string LeaderboardState::SerializeToJson() const {
    return serializer::to_string_json(*this, false);
}

}  // namespace tarvelon
