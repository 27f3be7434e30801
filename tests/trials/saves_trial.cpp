/*
 * Checks what the game does with a save in which a record is damaged or a list has doubled
 * entries. The first test builds a rich save, derives many damages of a single record from it, and
 * compares a visit to each damaged save with the same visit to the undamaged one. The second
 * doubles two upgrades of a world and looks at how they are merged. Both rely on a visit that
 * restores a save, starts at a fixed clock and seed, plays a script and reads back what was
 * stored.
 */
#include <set>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/cards/i_cards_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/shields/i_shields_service.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/i_worlds_data_provider.h"
#include "trials/trial.h"

namespace tarvelon {
namespace {

using Json = nlohmann::ordered_json;
using Value = PreferencesFile::Value;

/// The long form deals the damages out to so many rounds.
constexpr int Rounds = 8;

// `value` replaces the whole record under `key`, even where only one member differs; `what` serves
// the messages alone.
struct Damage {
    std::string key;
    std::string what;
    Value value;
};

/// The places of a record: every member at any depth, and of a list its first item.
void CollectPlaces(const Json& node, const Json::json_pointer& place, std::vector<Json::json_pointer>& places) {
    // The node itself counts, so the root is replaced too: `{"A": [{"B": 1}]}` gives the places
    // "", "/A", "/A/0" and "/A/0/B".
    places.push_back(place);
    if (node.is_array() && !node.empty()) {
        CollectPlaces(node.front(), place / 0, places);
    } else if (node.is_object()) {
        for (const auto& [name, member] : node.items()) {
            CollectPlaces(member, place / name, places);
        }
    }
}

/// Nothing, another type, and what is odd but of the right type.
std::vector<Json> Substitutes(const Json& node) {
    // Has to come before the next test, because `is_number` is true of floats as well. "NaN" is a
    // text here since JSON has no such number.
    if (node.is_number_float()) {
        return {nullptr, "text", 1e308, -1e308, 1e30, -1, "NaN"};
    }
    if (node.is_number()) {
        return {nullptr, "text", INT_MAX, INT_MIN, INT64_MAX, -1, 77};
    }
    // A string gets an id in place of plain text, so that it passes for the right type and fails
    // only when looked up. Booleans, lists, objects and nulls end up here too.
    return {nullptr, 1, node.is_string() ? Json("an_id_that_the_content_lacks") : Json("text")};
}

void AddDamages(const std::string& key, const Value& saved, std::vector<Damage>& damages) {
    // These replace the record whatever its type, so a text record is also tried as a number and
    // the other way round.
    const Value odd[] = {"",      "null",   "an_id_that_the_content_lacks", "1e308", -1e308, -1, 77, INT_MAX,
                         INT_MIN, INT64_MAX};
    for (const Value& value : odd) {
        damages.push_back({key, std::visit([](const auto& held) { return fmt::format("'{}'", held); }, value), value});
    }
    const auto* const text = std::get_if<std::string>(&saved);
    if (!text) {
        return;
    }
    damages.push_back({key, "cut short", text->substr(0, text->size() / 2)});
    // Parsing without exceptions yields a discarded value for text that is not JSON; it is not
    // structured, so no places are collected.
    const Json record = Json::parse(*text, nullptr, false);
    std::vector<Json::json_pointer> places;
    if (record.is_structured()) {
        CollectPlaces(record, Json::json_pointer(), places);
    }
    for (const auto& place : places) {
        for (const Json& substitute : Substitutes(record[place])) {
            // A fresh copy for each substitute, so that every damage changes one place only.
            Json changed = record;
            changed[place] = substitute;
            damages.push_back({key, fmt::format("{} = {}", place.to_string(), substitute.dump()), changed.dump()});
        }
    }
}

struct Saves : Trial {
    /// A player in the middle of things, with something in every kind of record.
    SavedGame RichSave() {
        // Pinned so that `form::Seed()` varies which damages are tried, and not the save they are
        // derived from.
        setup.seed = 0;
        SaveAt(Middle);
        setup.settings.consent_status = ConsentStatus::Required;
        Start();
        EXPECT_TRUE(Plays("settle \n wait 15 \n settle \n autoplay further \n settle"));
        OwnSomeOfEverything();
        EXPECT_TRUE(Plays("settle"));
        Stop();
        return Saved();
    }

    // Takes its services from the running game, so it must be called between `Start` and `Stop`.
    static void OwnSomeOfEverything() {
        auto& shop = screen::Service<IShopService>();
        auto& state = screen::Service<IGameStateDataProvider>();
        auto& shields = screen::Service<IShieldsService>();
        auto& bonuses = screen::Service<IWorldBonusesService>();
        shop.PurchaseInnap(shop.ShopModel().GoldOffers.front().Id, nullptr);
        shop.Inventory().AddBoosters(shop.ShopModel().Boosters.front().Id, 2);
        state.IncreasePermanentUpgradeLevel(shop.ShopModel().PermanentUpgrades.front().Id);
        state.SetFreeChestOpened();
        state.SetFocusedExtraWorldId(1);
        state.SetIsMusicOn(false);
        state.IncrementPrayersBonusUsagesCount("prayer_doves");
        state.SetLastPrayersBonusId("prayer_doves");
        shields.UnlockShield(shields.GetRandomLockedShieldId(false));
        // The shield is unlocked first, so that the list has one to equip.
        shields.SetEquippedShieldId(shields.UnlockedShieldIds().front(), 0);
        bonuses.AddDoublePassiveIncomeBonus();
        screen::Service<ICardsService>().OpenCardsPack(0);
        screen::Service<IWorldsDataProvider>().UnlockWorld(1);
        World().CurrentWorldState().GatherCollectable(World().CurrentWorldModel().Collectables->Presets.front().Id);
    }

    SavedGame AfterAVisit(const SavedGame& save, const char* script) {
        Restore(save);
        setup.clock = closedAt;
        setup.seed = 0;
        Start();
        EXPECT_TRUE(Plays(script));
        Stop();
        return Saved();
    }

    // The moment at which the visits open. It must be set before `AfterAVisit`, which copies it
    // over the clock each time.
    std::optional<DateTime> closedAt;
};

TEST_F(Saves, NoDamagedRecordKeepsTheGameFromItsMainScreenOrHarmsAnother) {
    const SavedGame rich = RichSave();
    closedAt = setup.clock;
    // The baseline: it shows which records an ordinary visit rewrites by itself.
    const SavedGame undamaged = AfterAVisit(rich, "settle");

    std::vector<Damage> damages;
    for (const auto& [key, value] : rich.records) {
        AddDamages(key, value, damages);
    }
    const int count = static_cast<int>(damages.size());
    // Of 1,000 damages the short form takes every 25th, forty in all, from a start that the seed
    // picks below 25. The long form takes every eighth, so eight rounds whose seeds leave
    // different remainders cover the list. The short form needs at least 40 damages for a stride
    // above zero.
    const int stride = form::ShortOrLong(count / 40, Rounds);
    for (int index = static_cast<int>(form::Seed()) % stride; index < count; index += stride) {
        const auto& [key, what, value] = damages[index];
        SCOPED_TRACE(fmt::format("{}: {}", key, what));
        // Printed at once because a trace appears only with a failed check, and a crash or a hang
        // would leave no sign of which damage caused it.
        fmt::print(stderr, "{} of {}: {} {}\n", index, count, key, what);
        SavedGame damaged = rich;
        damaged.records[key] = value;
        SavedGame after = AfterAVisit(damaged, "settle");

        SavedGame before = rich;
        // The damaged record goes from both sides: its own loss is allowed, and only harm to the
        // others is looked for.
        before.records.erase(key);
        after.records.erase(key);
        EXPECT_THAT(after.LossesSince(before), testing::IsEmpty());
        for (const auto& [other, text] : before.records) {
            // A record that the baseline visit changed need only still exist; one that it left
            // alone must be the same to the letter.
            const bool isLeftAloneAnyway = undamaged.records.at(other) == text;
            EXPECT_TRUE(after.records.contains(other) && (!isLeftAloneAnyway || after.records[other] == text)) << other;
        }
    }
}

TEST_F(Saves, AWorldThatListsAnUpgradeTwiceKeepsOneEntryWithTheHigherLevel) {
    SaveAt(Middle);
    closedAt = setup.clock;
    SavedGame twice = Saved();
    Json world = Json::parse(std::get<std::string>(twice.records.at("TarvelonWorld_0")));
    Json& entries = world.at("InstalledUpgrades");
    ASSERT_GE(entries.size(), 2);
    const int levels = twice.World(0)->TotalUpgradesLevel();
    // Once with the higher level later, once earlier.
    entries.push_back(entries[0]);
    // The copy was appended before this, so it keeps the full level. With levels 5 and 3 the list
    // becomes 4, 3, and so on to 5, 0 at its end, and keeping the higher of each pair restores 5
    // and 3.
    entries[0]["Level"] = entries[0]["Level"].get<int>() - 1;
    entries.push_back(entries[1]);
    entries.back()["Level"] = 0;
    twice.records["TarvelonWorld_0"] = world.dump();

    const SavedGame after = AfterAVisit(twice, "settle \n away 1");
    const std::optional<TarvelonWorldState> kept = after.World(0);
    std::set<std::string> ids;
    for (const InstalledUpgradeInfo& entry : kept->InstalledUpgrades) {
        EXPECT_TRUE(ids.insert(entry.Id).second) << entry.Id << " is listed twice";
    }
    // The sum was taken before the doubling, so it comes out right if the higher level of each
    // pair was kept and nothing was added up.
    EXPECT_EQ(kept->TotalUpgradesLevel(), levels);
}

}  // namespace
}  // namespace tarvelon
