/*
 * Runs the rivals' scores and ranks the player among them. `Process` advances the shared state and
 * marks it dirty, and `GetLeaderboard` sorts it when needed before placing the player. Both public
 * ways to restore a saved state pass through the checks in `Resume`.
 */
#include "core/leaderboard/leaderboard_generator.h"

#include <algorithm>

#include "core/leaderboard/leaderboards_models_registry.h"

namespace tarvelon {

LeaderboardGenerator::LeaderboardGenerator(double startServerTime, double durationSec, int maxScore,
                                           const LeaderboardTemplate& modelTemplate, int actorsAmount,
                                           int actorIdsCount)
    : LeaderboardGenerator(std::make_shared<LeaderboardState>(modelTemplate.Generate(
                               startServerTime, durationSec, maxScore, actorsAmount, actorIdsCount)),
                           modelTemplate) {}

LeaderboardGenerator::LeaderboardGenerator(std::shared_ptr<LeaderboardState> state,
                                           const LeaderboardTemplate& modelTemplate)
    : _state(std::move(state)), _template(modelTemplate), _leaderboard(_state->ActorStates()) {
    // Final scores are projected at once, so the player's final rank does not have to wait for a
    // rival's first gain.
    for (LeaderboardActorState& actor : _state->ActorStates()) {
        ProcessorOf(actor).ProjectFinalScore();
    }
}

std::unique_ptr<LeaderboardGenerator> LeaderboardGenerator::Resume(std::shared_ptr<LeaderboardState> state,
                                                                   const LeaderboardsModelsRegistry& registry) {
    const LeaderboardTemplate* const modelTemplate = state ? registry.GetLeaderboardModel(state->EventID()) : nullptr;
    const auto hasProfile = [&](const auto& actor) { return modelTemplate->G3GetModelByName(actor.ProfileName); };
    // `ProcessorOf` dereferences the profile unchecked, so a state naming one that the template
    // lacks is refused here. The template is tested first because `hasProfile` uses it.
    if (!modelTemplate || !std::ranges::all_of(state->ActorStates(), hasProfile)) {
        return nullptr;
    }
    return std::make_unique<LeaderboardGenerator>(std::move(state), *modelTemplate);
}

std::unique_ptr<LeaderboardGenerator> LeaderboardGenerator::ParseFromJson(std::string_view json,
                                                                          const LeaderboardsModelsRegistry& registry) {
    auto state = LeaderboardState::DeserializeFromJson(json);
    if (!state) {
        return nullptr;
    }
    return Resume(std::make_shared<LeaderboardState>(std::move(*state)), registry);
}

void LeaderboardGenerator::Process(int currentPlayerScore, double currentServerTime) {
    // A call that is not later than the last one also leaves the player's score unchanged.
    if (currentServerTime <= _state->LastUpdateTime) {
        return;
    }
    _playerScore = currentPlayerScore;
    for (LeaderboardActorState& actor : _state->ActorStates()) {
        ProcessorOf(actor).Process(currentServerTime);
    }
    // Set even if no rival gained, which costs at most one extra sort.
    _state->SetDirty(true);
    _state->LastUpdateTime = currentServerTime;
}

const ILeaderboard& LeaderboardGenerator::GetLeaderboard() {
    if (_state->IsDirty()) {
        // Ties go by id, so that equal rivals do not trade places from one look to the next.
        const auto standing = [](const auto& actor) { return std::pair(actor.CurrentScore(), actor.Id()); };
        // Descending by both parts, so of two rivals with equal scores the higher id comes first.
        // `Leaderboard` relies on this order to find the player's place.
        std::ranges::sort(_state->ActorStates(), std::greater(), standing);
        _state->SetDirty(false);
    }
    // Runs even without a sort, since the ranks are stored and not derived on reading.
    _leaderboard.Update(_playerScore);
    return _leaderboard;
}

LeaderboardActorProcessor LeaderboardGenerator::ProcessorOf(LeaderboardActorState& actor) const {
    // The processor only holds references, so it is cheap to build for each call but must not
    // outlive the actor or the state.
    return {actor, *_template.G3GetModelByName(actor.ProfileName), *_state};
}

}  // namespace tarvelon
