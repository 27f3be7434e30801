/*
 * Checks that the tuning of goals, offers, card packs and event prizes can be played and shown as
 * it stands. CheckProgression makes a Place for each JSON file and hands its members to the
 * smaller checks, which add to one fault list. CheckVariant serves the baseline card sets and
 * their AB variants alike, and CheckEventPrize serves both the three places and the score stages
 * of an event. The checks share no other state and do not depend on their order.
 */
#include "content/content_check.h"
#include "engine/enum_names.h"

namespace tarvelon {
namespace {

using Cards = CollectibleCardsModel;

void CheckGoalTemplates(const GoalsTemplatesModel& goals, const Place& file) {
    // Walks the kinds by number with both ends included, so it relies on CollectPrayers and
    // SpendIncome being the first and last of an unbroken run. A kind added after SpendIncome is
    // not covered until this bound moves.
    for (int kind = static_cast<int>(Goal::CollectPrayers); kind <= static_cast<int>(Goal::SpendIncome); ++kind) {
        const auto goal = static_cast<Goal>(kind);
        file["Templates"].Require(goals.GetGoalTemplate(goal), fmt::format("has none for {}", EnumName(goal)));
    }
}

void CheckOffers(const GameContent& game, const Place& file) {
    // The comparison is strict: with 3 world goals at least 5 types are needed, as 4 > 3 + 1 is
    // false.
    file["WorldGoalsCount"].Require(std::ssize(game.Goals.GetAvailableGoalTypes(0, {})) > game.Game.WorldGoalsCount + 1,
                                    "a gathered goal could be left without a successor");
    file["PrayerBoosts"].Each(game.Game.PrayerBoosts, [](const auto& boost, const Place& place) {
        place.Require(boost.BaseDuration > 0 && boost.IncomeFactor > 1, "could never be taken");
        // trunc leaves 2 as it is but turns 2.5 into 2, so 2.5 is a fault.
        place["IncomeFactor"].Require(std::trunc(boost.IncomeFactor) == boost.IncomeFactor,
                                      "is shown as a whole number");
    });
    file["BoostersForADRewardsTemplate"]["AvailableRewardTypes"].Each(
        game.Game.BoostersForADRewardsTemplate.AvailableRewardTypes, [](const auto& prize, const Place& place) {
            place.Require(prize.RewardType == Reward::Booster, "only boosters fit on the wheel");
            place.Require(prize.ValueRange.Min == prize.ValueRange.Max, "must pay exactly what its sector shows");
        });
}

void CheckPack(const Cards::CardChestInfo& pack, const Place& place) {
    place["CardsCount"].Require(pack.CardsCount > 0 && pack.CardsCount <= Cards::MostCardsInPack, "does not fit");
    // The order of the array is the rule: the chances may not fall on the way from legendary to
    // uncommon.
    place.RequireAscending(std::array{pack.LegendaryCardProbability, pack.EpicCardProbability, pack.RareCardProbability,
                                      pack.UncommonCardProbability});
}

void CheckVariant(const Cards::CollectibleCardsSetModel& variant, const Place& place) {
    std::set<CardRarity> raritiesAtStart;
    place["CardSets"].Each(variant.CardSets, [&](const Cards::CollectibleCardsSet& set, const Place& at) {
        at["Cards"].Require(set.Cards.size() == Cards::CardsInSet, "does not fill its page");
        for (const auto& card : set.Cards) {
            // Only sets that ask for no world or chapter above 0 are open at the start. Their
            // rarities are gathered across all such sets, so no single set has to hold every one.
            if (set.Requirements.WorldId <= 0 && set.Requirements.ChapterId <= 0) {
                raritiesAtStart.insert(card.Rarity);
            }
        }
    });
    place["CardSets"].Require(raritiesAtStart.size() == Cards::RaritiesCount, "must open with every rarity");
    place["CardsExchangeByRarity"].Require(variant.CardsExchangeByRarity.size() == Cards::RaritiesCount,
                                           "needs an entry for every rarity");
    // The big chest's index must lie inside the list: an index of 2 needs at least 3 packs.
    place["CardChestModels"].Require(
        Cards::PackIndexOf(ShopModel::BigCardsChestId) < std::ssize(variant.CardChestModels),
        "needs a pack of every size");
    place["CardChestModels"].Each(variant.CardChestModels, CheckPack);
}

void CheckEventPrize(const RewardTemplate& prize, const Place& place) {
    // An empty list needs its own check, since the walk over the records below would find nothing
    // wrong with it.
    place.Require(!prize.AvailableRewardTypes.empty(), "pays nothing");
    place["AvailableRewardTypes"].Each(prize.AvailableRewardTypes, [](const auto& record, const Place& at) {
        at.Require(record.RewardType != Reward::InGameCurrency, "an event's prayers would be drawn as 0");
    });
}

void CheckEventPrizes(const TarvelonEventModel& event, const Place& place) {
    CheckEventPrize(event.FirstPlaceRewardsTemplate, place["FirstPlaceRewardsTemplate"]);
    CheckEventPrize(event.SecondPlaceRewardsTemplate, place["SecondPlaceRewardsTemplate"]);
    CheckEventPrize(event.ThirdPlaceRewardsTemplate, place["ThirdPlaceRewardsTemplate"]);
    place["ScoreRewards"].Each(event.ScoreRewards, [](const auto& stage, const Place& at) {
        CheckEventPrize(stage.RewardTemplate, at["RewardTemplate"]);
    });
}

}  // namespace

void CheckProgression(const GameContent& game, std::vector<std::string>& faults) {
    CheckGoalTemplates(game.Goals, Place(faults, "models/goals.json"));
    CheckOffers(game, Place(faults, "models/game.json"));

    const Place cards(faults, "models/cards.json");
    CheckVariant(game.Cards.CardsSetsBaselineModel, cards["CardsSetsBaselineModel"]);
    cards["CardsSetsABModels"].Each(game.Cards.CardsSetsABModels, CheckVariant);
    cards["CardBacksByRarity"].Require(game.Cards.CardBacksByRarity.size() == Cards::RaritiesCount,
                                       "needs an entry for every rarity");

    for (const TarvelonWorldModel& world : game.Worlds.EventModels) {
        const Place file(faults, fmt::format("models/worlds/world_{}.json", world.WorldId));
        // Every model in EventModels must have its EventData set, since it is dereferenced here.
        CheckEventPrizes(*world.EventData, file["EventData"]);
    }
}

}  // namespace tarvelon
