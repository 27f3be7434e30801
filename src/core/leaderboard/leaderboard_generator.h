#pragma once

#include "core/leaderboard/i_leaderboard_generator.h"
#include "core/leaderboard/leaderboard.h"
#include "core/leaderboard/leaderboard_actor_processor.h"

namespace tarvelon {

class LeaderboardsModelsRegistry;

/// One event's simulation. Its template must outlive it.
class LeaderboardGenerator final : public ILeaderboardGenerator {
public:
    LeaderboardGenerator(double startServerTime, double durationSec, int maxScore,
                         const LeaderboardTemplate& modelTemplate, int actorsAmount, int actorIdsCount);
    /// The template must have the profile of every actor.
    LeaderboardGenerator(std::shared_ptr<LeaderboardState> state, const LeaderboardTemplate& modelTemplate);

    /// Null when there is no state, or when the registry no longer has its template or one of its profiles.
    static std::unique_ptr<LeaderboardGenerator> Resume(std::shared_ptr<LeaderboardState> state,
                                                        const LeaderboardsModelsRegistry& registry);
    static std::unique_ptr<LeaderboardGenerator> ParseFromJson(std::string_view json,
                                                               const LeaderboardsModelsRegistry& registry);

    void Process(int currentPlayerScore, double currentServerTime) override;
    const ILeaderboard& GetLeaderboard() override;
    std::shared_ptr<LeaderboardState> CurrentState() const override { return _state; }
    std::string Serialize() const override { return _state->SerializeToJson(); }

private:
    LeaderboardActorProcessor ProcessorOf(LeaderboardActorState& actor) const;

    std::shared_ptr<LeaderboardState> _state;
    const LeaderboardTemplate& _template;
    Leaderboard _leaderboard;
    int _playerScore = 0;
};

}  // namespace tarvelon
