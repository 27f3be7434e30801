/*
 * Turns the rise of a profile's curve between a rival's last update and now into whole score
 * steps, and projects the final score in the same way up to the end.
 */
#include "core/leaderboard/leaderboard_actor_processor.h"

#include "engine/numbers.h"

namespace tarvelon {

void LeaderboardActorProcessor::Process(double time) {
    if (time <= _actor.LastProcessingTime + _actor.MinProcessingTimeoutSec) {
        return;
    }
    const int gain = CalcDeltaScore(Normalized(time));
    if (gain >= _profile.MinimumScoreStep()) {
        // Must precede the next two lines: the projection adds the gain since `LastProcessingTime`
        // to `CurrentScore`, so both have to date from the same update.
        ProjectFinalScore();
        _actor.AppendScore(gain);
        _actor.LastProcessingTime = time;
    }
}

void LeaderboardActorProcessor::ProjectFinalScore() {
    _actor.SetFinalScore(SaturatingAdd(_actor.CurrentScore(), CalcDeltaScore(1)));
}

float LeaderboardActorProcessor::Normalized(double time) const {
    return static_cast<float>((time - _leaderboard.StartTime()) / _leaderboard.Duration());
}

float LeaderboardActorProcessor::ScorePercent(float normalizedTime) const {
    return _profile.ScorePercentPerNormalizedTime().Evaluate(_actor.SpeedFactor * (normalizedTime - _actor.StartShift));
}

int LeaderboardActorProcessor::CalcDeltaScore(float normalizedTime) const {
    const float percent = ScorePercent(normalizedTime) - ScorePercent(Normalized(_actor.LastProcessingTime));
    const int gain = RoundToInt(percent * _actor.ScoreFactor * static_cast<float>(_leaderboard.MaxScore()));
    const int step = _profile.ScoreGain();
    // Rounds down to a multiple of the step: 47 with a step of 10 gives 40.
    return step > 0 ? gain / step * step : 0;
}

}  // namespace tarvelon
