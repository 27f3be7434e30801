/*
 * Checks that the loaded models agree with each other where the screens and the game's rules rely
 * on it. CheckModels goes through the game, shop, shields and cards, then builds one WorldRules
 * for each available world. Checks don't stop at the first fault: each reports through a Place,
 * which adds the file and JSON path, and goes on. Sets of ids seen so far are handed along or kept
 * as members, and how long such a set lives decides how widely an id must be unique.
 */
#include "content/content_check.h"
#include "engine/lookup.h"

namespace tarvelon {
namespace {

// The rules for one world, covering its model file and its cut scenes. It keeps references to the
// game, the world and the fault list, so all three must outlive it. An object is meant for a
// single Check, since the upgrade ids it gathers would count as taken in a second one.
class WorldRules {
public:
    WorldRules(const GameContent& game, const TarvelonWorldModel& world, std::vector<std::string>& faults)
        : _game(game),
          _world(world),
          _file(faults, fmt::format("models/worlds/world_{}.json", world.WorldId)),
          _story(faults, fmt::format("models/cutscenes/world_{}.json", world.WorldId)) {}

    // The sets must be checked before the progression, because CheckSets gathers the upgrade ids
    // that CheckEvent goes through. `cutSceneIds` belongs to the caller and is shared by the
    // worlds, so a cut scene's id must be unique in the whole game.
    void Check(std::set<std::string>& cutSceneIds) {
        CheckPlaceInGame();
        CheckChapters();
        CheckSets();
        CheckProgression();
        CheckStory(cutSceneIds);
    }

private:
    void CheckPlaceInGame() const {
        const auto& campaigns = _game.Worlds.AvailableCampaignWorldsIds();
        for (const auto& [member, id] :
             {std::pair{"MainWorldIdRequired", _world.MainWorldIdRequired}, {"NextWorldId", _world.NextWorldId}}) {
            // A negative id means that no world is named, and passes.
            _file[member].Require(id < 0 || Contains(campaigns, id), "names no campaign");
        }
        // Without a required world there is no chapter to compare. Chapters count from 0, so a
        // campaign of 5 accepts up to 4.
        if (const auto* required = _game.Worlds.GetWorldModel(_world.MainWorldIdRequired)) {
            _file["MainWorldChapterIdRequired"].Require(_world.MainWorldChapterIdRequired < required->ChaptersCount(),
                                                        "the campaign has no such chapter");
        }
        _file["BaseValuePerSecond"].Require(_world.BaseValuePerSecond > 0, "must be above 0");
        _file.Require(_world.ActiveStateGrowPowerDuration > 0 && _world.ActiveStateDecayPowerDuration > 0,
                      "the durations of a hold's growth and decay must be above 0");
    }

    void CheckChapters() const {
        _file["UpgradesSetsByChapter"].Require(_world.ChaptersCount() > 0, "there is no chapter");
        // These lists run parallel to UpgradesSetsByChapter: a world with 5 sets needs exactly 5
        // entries in each. An event is not held to this for ChapterViews, so its row compares the
        // number of sets with itself.
        const std::pair<const char*, std::size_t> lists[] = {
            {"LevelViewsByChapter", _world.LevelViewsByChapter.size()},
            {"TapParticlesByChapter", _world.TapParticlesByChapter.size()},
            {"TapParticlesBoostedByChapter", _world.TapParticlesBoostedByChapter.size()},
            {"AmbientSoundsByChapter", _world.AmbientSoundsByChapter.size()},
            {"MusicsByChapter", _world.MusicsByChapter.size()},
            {"TapSoundByChapter", _world.TapSoundByChapter.size()},
            {"ChapterViews", _world.IsEvent() ? _world.UpgradesSetsByChapter.size() : _world.ChapterViews.size()},
        };
        for (const auto& [member, count] : lists) {
            _file[member].Require(count == _world.UpgradesSetsByChapter.size(), "needs an entry for every chapter");
        }
        _file["ChapterViews"].Each(_world.ChapterViews, [](const AssetMapping& page, const Place& place) {
            place.Require(page.IsDirect(), "is shown before any download, so it cannot lie in a bundle");
        });
        _file["LevelViewsByChapter"].Each(_world.LevelViewsByChapter, [&](const std::string& view, const Place& place) {
            // Two booleans that must differ: a DLC world's view must not be direct, and any other
            // world's view must be.
            place.Require(AssetMapping{view}.IsDirect() != _world.IsDLC, "must lie in a bundle exactly when IsDLC");
        });
    }

    // Not const, as it fills _upgradeIds. The primary and secondary sets are optional and go
    // through the same checks as a chapter's set.
    void CheckSets() {
        _file["UpgradesSetsByChapter"].Each(_world.UpgradesSetsByChapter,
                                            [this](const auto& set, const Place& place) { CheckSet(set, place); });
        if (_world.PrimaryUpgradesSet) {
            CheckSet(*_world.PrimaryUpgradesSet, _file["PrimaryUpgradesSet"]);
        }
        if (_world.SecondaryUpgradesSet) {
            CheckSet(*_world.SecondaryUpgradesSet, _file["SecondaryUpgradesSet"]);
        }
    }

    void CheckSet(const TarvelonUpgradesSet& set, const Place& place) {
        place["Upgrades"].Each(set.Upgrades, [this](const TarvelonUpgradeInfo& upgrade, const Place& itsPlace) {
            // The ids seen are kept for the whole world, so an upgrade may not share its id with
            // one in another chapter or in the primary or secondary set.
            itsPlace["Id"].RequireUnique(_upgradeIds, upgrade.Id);
            itsPlace["Icon"].Require(!upgrade.Icon.IsNone(), "is missing");
            CheckLevels(upgrade, itsPlace);
            CheckCurve(upgrade.MathModel, upgrade, itsPlace["MathModel"]);
            // Every alternative curve must meet the same demands as the main one, at the same top
            // level.
            itsPlace["MathModelsAB"].Each(upgrade.MathModelsAB,
                                          [&](const auto& curve, const Place& at) { CheckCurve(curve, upgrade, at); });
        });
    }

    void CheckLevels(const TarvelonUpgradeInfo& upgrade, const Place& place) const {
        const auto& thresholds = upgrade.Thresholds();
        place["ProgressThresholds"].RequireAscending(thresholds);
        // With MaxLevel 25, thresholds 0, 10, 25 pass, while 0, 10, 20 or 5, 25 are faults.
        place.Require(upgrade.MaxLevel > 0 && thresholds.front() == 0 && thresholds.back() == upgrade.MaxLevel,
                      "the thresholds must run from 0 to MaxLevel");
        place["Blockers"].RequireAscending(upgrade.Blockers, &UpgradeBlocker::AtLevel);
        place["Blockers"].Each(upgrade.Blockers, [&](const UpgradeBlocker& blocker, const Place& at) {
            // Both bounds are exclusive: in a world of 5 chapters with MaxLevel 25, a blocker may
            // ask for chapter 4 at most and sit at level 24 at most.
            at["ChapterRequired"].Require(blocker.ChapterRequired < _world.ChaptersCount(), "is never reached");
            at["AtLevel"].Require(blocker.AtLevel < upgrade.MaxLevel, "must be below MaxLevel");
            at["UpgradeDependencies"].Each(blocker.UpgradeDependencies, [this](const auto& needed, const Place& there) {
                RequireLevel(needed.UpgradeId, needed.Level, there);
            });
        });
    }

    static void CheckCurve(const CurveReference& reference, const TarvelonUpgradeInfo& upgrade, const Place& place) {
        const UpgradeMathModel& curve = *reference.Curve;
        place["Tiers"].RequireAscending(curve.Tiers, &UpgradeMathModel::TierInfo::AtLevel);
        // The offset is part of the level that the curve is asked for: MaxLevel 100 with an offset
        // of 10 is tried at 110.
        const int top = upgrade.MaxLevel + upgrade.AddLevelToCalculations;
        // The price needs both tests, as infinity is above 0. The two incomes are added so that
        // one test covers both: an infinity or NaN in either leaves the sum not finite.
        place.Require(curve.GetUnlockPrice(top) > 0 && std::isfinite(curve.GetUnlockPrice(top)) &&
                          std::isfinite(curve.GetPassiveIncomeDeltaFactor(top) + curve.GetActiveIncomeDeltaFactor(top)),
                      "prices must stay above 0, and every value finite");
    }

    // An unknown upgrade and a level above its MaxLevel give the same fault. The null test must
    // come first, since the level is read through the pointer. Level 5 of an upgrade with MaxLevel
    // 5 passes.
    void RequireLevel(const std::string& upgradeId, int level, const Place& place) const {
        const auto* upgrade = _world.GetUpgradeModel(upgradeId);
        place.Require(upgrade && level <= upgrade->MaxLevel,
                      fmt::format("the world has no level {} of \"{}\"", level, upgradeId));
    }

    // Inside the class this name hides the free CheckProgression of content_check.h. Goals,
    // collectables and event data are optional, and a world without them has nothing to check
    // here.
    void CheckProgression() const {
        if (_world.GoalsPresets) {
            _file["GoalsPresets"]["Presets"].Each(_world.GoalsPresets->Presets, [this](auto& goal, const Place& place) {
                // Only for this type of goal is ItemId looked up as an upgrade, with GoalValue as
                // the level to reach.
                if (goal.GoalType == Goal::UpgradeItem) {
                    RequireLevel(goal.ItemId, static_cast<int>(goal.GoalValue), place);
                }
            });
        }
        if (_world.Collectables) {
            _file["Collectables"]["GoalThresholds"].RequireAscending(_world.Collectables->GoalThresholds);
        }
        if (_world.EventData) {
            CheckEvent(*_world.EventData, _file["EventData"]);
        }
    }

    void CheckEvent(const TarvelonEventModel& event, const Place& place) const {
        using Scores = TarvelonEventModel::EventUpgradeThresholdsScores;
        place["EventDurationSeconds"].Require(event.EventDurationSeconds > 0, "must be above 0");
        place["ScoreRewards"].RequireAscending(event.ScoreRewards, &TarvelonEventModel::ScoreRewardInfo::TargetScore);
        place["CompetitorsCount"].Require(event.CompetitorsCount <= _game.Leaderboards.ActorsCount(),
                                          "there are not so many rivals");
        place.Require(_game.Leaderboards.GetLeaderboardModel(_world.WorldId), "the event has no leaderboard");
        // Covers the upgrades of every set of the world, so a new upgrade in an event also needs
        // an entry in the scores. Were _upgradeIds still empty, this loop would pass without
        // checking anything.
        for (const auto& id : _upgradeIds) {
            place["ScoresPerUpgradeThresholds"].Require(
                FindBy(event.ScoresPerUpgradeThresholds, &Scores::UpgradeId, id),
                fmt::format("has no scores for \"{}\"", id));
        }
    }

    // The game holds the cut scenes of all worlds in one list, so this picks out those of its own
    // world and keeps their order, on which both the reported index and `previous` depend.
    void CheckStory(std::set<std::string>& cutSceneIds) const {
        const CutSceneModel* previous = nullptr;
        std::size_t index = 0;
        for (const auto& cutScene : _game.CutScenes.CutScenes) {
            if (cutScene.Requirements.WorldId == _world.WorldId) {
                // Counts this world's cut scenes only, so that the path fits the world's own file:
                // the third of this world is CutScenes[2], wherever it stands in the common list.
                const Place place = _story["CutScenes"][index++];
                place["CutSceneId"].RequireUnique(cutSceneIds, cutScene.CutSceneId);
                place["Stages"].Require(!cutScene.Stages.empty(), "there is no stage");
                // The exchange hands over the cut scene before this one and remembers this one for
                // the next round. The first gets null.
                CheckTrigger(cutScene.Requirements, std::exchange(previous, &cutScene), place["Requirements"]);
            }
        }
        // After the loop `previous` is the world's last cut scene, the finale. A world that is not
        // an event needs one, and it must not be disabled.
        _story.Require(_world.IsEvent() || (previous && !previous->Disabled), "without a finale the world never ends");
    }

    void CheckTrigger(const CutSceneRequirements& trigger, const CutSceneModel* previous, const Place& place) const {
        using enum CutSceneMode;
        // With 5 chapters a trigger may name 0 to 4, but only 0 to 3 for ChapterFinished. In a
        // world of one chapter the limit for ChapterFinished is -1, so no such trigger passes.
        const int lastChapter = _world.ChaptersCount() - (trigger.Mode == ChapterFinished ? 2 : 1);
        place["ChapterIndex"].Require(trigger.ChapterIndex >= 0 && trigger.ChapterIndex <= lastChapter, "never comes");
        place.Require(trigger.Mode != UpgradesUnlocked || !trigger.UpgradeRequirements.empty(), "names no upgrade");
        // The cut scene before must belong to the same chapter and must not itself wait for the
        // chapter's end. The null test guards the first cut scene, which has nothing to follow.
        place.Require(trigger.Mode != PreviousFinished ||
                          (previous && previous->Requirements.ChapterIndex == trigger.ChapterIndex &&
                           previous->Requirements.Mode != ChapterFinished),
                      "follows nothing that ends inside its chapter");
        place["UpgradeRequirements"].Each(trigger.UpgradeRequirements, [this](const auto& needed, const Place& at) {
            RequireLevel(needed.UpgradeId, needed.RequiredLevel, at);
        });
    }

    const GameContent& _game;
    const TarvelonWorldModel& _world;
    Place _file;
    Place _story;
    // The upgrade ids of all sets of this world, filled by CheckSet. Each world starts with an
    // empty set, so two worlds may use the same id.
    std::set<std::string> _upgradeIds;
};

void CheckGame(const GameContent& game, const Place& file) {
    file["AbsenceTiers"].RequireAscending(game.Game.AbsenceTiers, &TarvelonGameModel::AbsenceTier::AbsenceDurationSec);
    file["StartEventId"].Require(Contains(game.Worlds.EventWorldsIds(), game.Game.StartEventId), "names no event");
    std::set<std::string> ids;
    file["PrayerBoosts"].Each(game.Game.PrayerBoosts,
                              [&](const auto& boost, const Place& place) { place.RequireUnique(ids, boost.EffectId); });
}

void CheckShop(const ShopModel& shop, const Place& file) {
    // Shared by boosters and permanent upgrades, so neither may take an id of the other. Offers
    // have a set of their own below.
    std::set<std::string> ids;
    std::map<PermanentUpgrade, float> totals;
    file["Boosters"].Each(shop.Boosters, [&](const BoosterInfo& booster, const Place& place) {
        place.RequireUnique(ids, booster.Id);
        // A booster of this type is accepted only while it is disabled.
        place.Require(booster.Disabled || booster.BoosterType != Booster::HeavenlyPrayers, "this booster does nothing");
    });
    file["PermanentUpgrades"].Each(shop.PermanentUpgrades, [&](const auto& upgrade, const Place& place) {
        place.RequireUnique(ids, upgrade.Id);
        // Adds up what upgrades of one type give at their highest levels, as the limit below is on
        // the sum: 0.5 and 0.25 leave a quarter to pay, but 0.5 twice is refused. A type that no
        // upgrade has counts as 0.
        totals[upgrade.UpgradeType] += upgrade.GetValue(upgrade.MaxLevel);
    });
    file["PermanentUpgrades"].Require(totals[PermanentUpgrade::ReduceSceneUpgradesCosts] < 1 &&
                                          totals[PermanentUpgrade::ReducePermanentUpgradesCosts] < 1,
                                      "at their highest levels the discounts leave nothing to pay");
    // Must be complete before the rotation is checked, which may name any of these offers.
    std::set<std::string> offerIds;
    for (const auto* offer : shop.AllOffers()) {
        file.RequireUnique(offerIds, offer->Id);
    }
    file["OfferIdsInRotation"].Each(shop.OfferIdsInRotation, [&](const std::string& id, const Place& place) {
        place.Require(offerIds.contains(id), "names no offer");
    });
}

void CheckShields(const ShieldsModel& shields, const Place& file) {
    std::set<std::string> ids;
    float eventsCostFactor = 1;
    file["Shields"].Each(shields.Shields, [&](const ShieldsModel::ShieldData& shield, const Place& place) {
        place.RequireUnique(ids, shield.ShieldId);
        if (shield.Effect == ShieldsModel::ShieldEffect::EventsUpgradesCostFactor) {
            // Each shield adds its distance from 1, and the factors are not multiplied: 0.75 and
            // 0.5 give 1 - 0.25 - 0.5 = 0.25. Two of 0.5 come to 0 and are refused.
            eventsCostFactor += shield.EffectValue - 1;
        }
    });
    file["Shields"].Require(eventsCostFactor > 0, "together the discounts leave nothing to pay");
}

void CheckCards(const GameContent& game, const Place& file) {
    // Sets and cards draw on the same ids, so a card may not be called what a set is called, nor
    // appear in two sets.
    std::set<std::string> ids;
    const auto& sets = game.Cards.CardsSetsBaselineModel.CardSets;
    file["CardsSetsBaselineModel"]["CardSets"].Each(sets, [&](const auto& set, const Place& place) {
        const auto* world = game.Worlds.GetWorldModel(set.Requirements.WorldId);
        place["Requirements"].Require(world && set.Requirements.ChapterId < world->ChaptersCount(), "is never reached");
        place.RequireUnique(ids, set.SetId);
        place["Cards"].Each(set.Cards, [&](const auto& card, const Place& at) { at.RequireUnique(ids, card.CardId); });
    });
}

}  // namespace

void CheckModels(const GameContent& game, std::vector<std::string>& faults) {
    CheckGame(game, Place(faults, "models/game.json"));
    CheckShop(game.Shop, Place(faults, "models/shop.json"));
    CheckShields(game.Shields, Place(faults, "models/shields.json"));
    CheckCards(game, Place(faults, "models/cards.json"));
    // Lives outside the loop so that a cut scene id used in one world is known as taken in the
    // next.
    std::set<std::string> cutSceneIds;
    for (const int id : game.Worlds.AvailableWorldsIds()) {
        WorldRules(game, *game.Worlds.GetWorldModel(id), faults).Check(cutSceneIds);
    }
}

}  // namespace tarvelon
