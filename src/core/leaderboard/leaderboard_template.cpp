/*
 * Draws the rivals of an event. Generate takes distinct ids, picks a weighted profile for each and
 * lets that profile draw the actor's traits. The actor keeps its profile's name, by which
 * G3GetModelByName finds the profile again, so renaming a profile cuts off actors saved under the
 * old name.
 */
#include "core/leaderboard/leaderboard_template.h"

#include <algorithm>
#include <numeric>

#include "engine/json_cursor.h"
#include "engine/lookup.h"
#include "toolkit/weighted_pick.h"

namespace tarvelon {
namespace {

using Profile = LeaderboardActorModelTemplate;

const Profile& PickProfile(const std::vector<Profile>& profiles) {
    const auto picked = WeightedPick(profiles, &Profile::Weight);
    // When the draw picks nothing, the last profile is used; this needs a list that isn't empty,
    // which AfterRead demands of a template that is read.
    return picked == profiles.end() ? profiles.back() : *picked;
}

std::vector<int> DrawDistinctIds(int amount, int poolSize) {
    std::vector<int> ids(std::max(poolSize, 0));
    std::iota(ids.begin(), ids.end(), 0);
    random::Shuffle(ids);
    // Shuffling the whole pool before cutting it gives random ids without repeats: 3 out of 5 may
    // be 4, 0, 2, while asking for 8 out of 5 gives 5.
    ids.resize(std::clamp(amount, 0, static_cast<int>(ids.size())));
    return ids;
}

}  // namespace

LeaderboardActorState Profile::GenerateModel(int id, double startServerTime, float globalScoreFactor) const {
    LeaderboardActorState actor(id, 0);
    actor.ProfileName = _profileName;
    actor.LastProcessingTime = startServerTime;
    actor.ScoreFactor = _scoreFactor.Evaluate() * globalScoreFactor;
    actor.StartShift = _firstActivityTimeoutNormalized.Evaluate();
    actor.MinProcessingTimeoutSec = _minimumProcessTimeoutSec.Evaluate();
    actor.SpeedFactor = _speedFactor.Evaluate();
    // The actor was built with 0, so the drawn value becomes its starting score.
    actor.AppendScore(_startScore.Evaluate());
    return actor;
}

LeaderboardState LeaderboardTemplate::Generate(double startServerTime, double durationSec, int maxScore,
                                               int actorsAmount, int actorIdsCount) const {
    std::vector<LeaderboardActorState> actors;
    for (const int id : DrawDistinctIds(actorsAmount, actorIdsCount > 0 ? actorIdsCount : actorsAmount)) {
        actors.push_back(PickProfile(ActorTemplates).GenerateModel(id, startServerTime, GlobalScoreFactor));
    }
    return {EventID, durationSec, startServerTime, maxScore, std::move(actors)};
}

const Profile* LeaderboardTemplate::G3GetModelByName(std::string_view profileName) const {
    return FindBy(ActorTemplates, &Profile::ProfileName, profileName);
}

void LeaderboardTemplate::AfterRead(const JsonReader& reader) const {
    if (ActorTemplates.empty()) {
        reader.Fail("needs at least one of ActorTemplates");
    }
}

}  // namespace tarvelon
