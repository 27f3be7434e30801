#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock/i_time_provider.h"
#include "engine/record.h"

namespace tarvelon {

/// One simulated rival: the traits that were drawn for it and how far it has come.
class LeaderboardActorState {
public:
    LeaderboardActorState() = default;
    LeaderboardActorState(int id, int startScore) : _Id(id), _currentScore(startScore) {}

    int Id() const { return _Id; }
    int CurrentScore() const { return _currentScore; }
    /// Its score at the event's end, as it looked at the last update.
    int GetFinalScore() const { return _finalScore; }
    void AppendScore(int delta);
    void SetFinalScore(int score) { _finalScore = score; }

    float ScoreFactor = 0;
    float StartShift = 0;
    float SpeedFactor = 0;
    float MinProcessingTimeoutSec = 0;
    std::string ProfileName;
    double LastProcessingTime = 0;
    TARVELON_RECORD(_Id, ScoreFactor, StartShift, SpeedFactor, MinProcessingTimeoutSec, ProfileName, LastProcessingTime,
                    _currentScore, _finalScore)

private:
    int _Id = 0;  // NOLINT(bugprone-reserved-identifier): its name is its key in the saved game
    int _currentScore = 0;
    int _finalScore = 0;
};

/// The whole simulation, as a record that can be saved and resumed.
class LeaderboardState {
public:
    LeaderboardState() = default;
    LeaderboardState(std::string eventId, double duration, double startTime, int maxScore,
                     std::vector<LeaderboardActorState> actors);

    /// Nothing when the text is not such a record; the fault is logged.
    static std::optional<LeaderboardState> DeserializeFromJson(std::string_view json);
    std::string SerializeToJson() const;

    const std::string& EventID() const { return _eventID; }
    double Duration() const { return _duration; }
    double StartTime() const { return _startTime; }
    int MaxScore() const { return _maxScore; }
    std::vector<LeaderboardActorState>& ActorStates() { return _actorStates; }
    const std::vector<LeaderboardActorState>& ActorStates() const { return _actorStates; }
    int ActorsCount() const { return static_cast<int>(_actorStates.size()); }
    const LeaderboardActorState& GetActorState(int index) const { return _actorStates.at(index); }
    /// Its times go back with the clock, so that its actors neither stand still nor leap.
    void FollowTheClockBack(const ClockWentBack& back);
    /// Scores have changed since the actors were last sorted.
    bool IsDirty() const { return _isDirty; }
    void SetDirty(bool isDirty) { _isDirty = isDirty; }

    double LastUpdateTime = 0;
    TARVELON_RECORD(_eventID, _duration, _startTime, _maxScore, LastUpdateTime, _actorStates, _isDirty)

private:
    std::string _eventID;
    double _duration = 0;
    double _startTime = 0;
    int _maxScore = 0;
    std::vector<LeaderboardActorState> _actorStates;
    bool _isDirty = false;
};

}  // namespace tarvelon
