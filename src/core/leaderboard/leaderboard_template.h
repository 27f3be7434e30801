#pragma once

#include "core/leaderboard/leaderboard_state.h"
#include "toolkit/animation_curve.h"
#include "toolkit/ranges.h"

namespace tarvelon {

/// A kind of rival: how its score rises over the event, and the ranges from which each one's traits are drawn.
class LeaderboardActorModelTemplate {
public:
    int Weight() const { return _weight; }
    const std::string& ProfileName() const { return _profileName; }
    /// Every gain is a multiple of this.
    int ScoreGain() const { return _scoreGain; }
    /// Smaller gains are held back until they add up.
    int MinimumScoreStep() const { return _minimumScoreStep; }
    const AnimationCurve& ScorePercentPerNormalizedTime() const { return _scorePercentPerNormalizedTime; }

    LeaderboardActorState GenerateModel(int id, double startServerTime, float globalScoreFactor) const;

    TARVELON_RECORD(_weight, _profileName, _scoreGain, _minimumScoreStep, _scorePercentPerNormalizedTime, _scoreFactor,
                    _minimumProcessTimeoutSec, _firstActivityTimeoutNormalized, _speedFactor, _startScore)

private:
    int _weight = 0;
    std::string _profileName;
    int _scoreGain = 10;
    int _minimumScoreStep = 50;
    AnimationCurve _scorePercentPerNormalizedTime;
    FloatRange _scoreFactor;
    FloatRange _minimumProcessTimeoutSec;
    FloatRange _firstActivityTimeoutNormalized;
    FloatRange _speedFactor;
    IntRange _startScore;
};

/// The kinds of rival in one event.
struct LeaderboardTemplate {
    std::string EventID;
    float GlobalScoreFactor = 1;
    std::vector<LeaderboardActorModelTemplate> ActorTemplates;
    TARVELON_RECORD(EventID, GlobalScoreFactor, ActorTemplates)

    /// The rivals get distinct ids below `actorIdsCount`, so there are never more of them than that; 0 means as many
    /// ids as rivals.
    LeaderboardState Generate(double startServerTime, double durationSec, int maxScore, int actorsAmount,
                              int actorIdsCount) const;
    const LeaderboardActorModelTemplate* G3GetModelByName(std::string_view profileName) const;

    void AfterRead(const JsonReader& reader) const;
};

}  // namespace tarvelon
