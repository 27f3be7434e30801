/*
 * Feeds arbitrary text to the places where the game takes in data from outside: saves, remote
 * configuration, cooldowns, attribution and CSV. A reader may refuse a text quietly, but an
 * exception that leaves it counts as a failure, and Require adds promises of its own in the same
 * way. Texts that get past the parser go on into a ShortRun, which plays the game with them.
 * Readers lists the functions by name for the callers.
 */
#include "fuzz/readers.h"

#include <ranges>

#include "ads/attribution_config.h"
#include "core/bonuses/i_world_bonuses_service.h"
#include "core/cards/i_cards_service.h"
#include "core/core_fixture.h"
#include "core/events/i_event_data_provider.h"
#include "core/goals/i_world_goals_service.h"
#include "core/remote_settings/cooldowns.h"
#include "engine/numbers.h"
#include "engine/saved_record.h"
#include "engine/text.h"
#include "platform/local/local_remote_config.h"
#include "services/older/application.h"
#include "toolkit/csv_reader.h"

namespace tarvelon {
namespace {

void Require(bool holds, const char* promise) {
    if (!holds) {
        throw std::logic_error(promise);
    }
}

/// A run of the rules. It borrows the content, which is read only once for all the texts to come.
class ShortRun final : public SmallGameRun {
public:
    // Moves the shared content out, so only one ShortRun may exist at a time. A second one would
    // start with what the move left behind.
    ShortRun() : SmallGameRun(std::move(Content())) {}
    ~ShortRun() override {
        // The game has to stop before its content is taken away and handed back for the next run.
        Stop();
        Content() = std::move(game);
    }

    /// Touches everything that a save or a configuration has a say in.
    void Play() {
        Start();
        application::instance().initialize_save_data();
        // The steps grow from a second to more than an hour, so both short and hour-long waits run
        // out between the actions.
        for (const double seconds : {1, 200, 4000}) {
            Step(seconds);
            World().AcceptAbsenceIncome(2);
            Gather();
            Spend();
            Require(!std::isnan(World().CurrentIncome()), "the balance is a number");
        }
        // Events start and end only some seconds into a run.
        RunFor(13, FrameLoop::MaximumDeltaTime);
        // Compares the written forms, so a value that changes or gets lost on the way through the
        // text shows up.
        const std::string saved = ToJson(State());
        Require(ToJson(FromJson<TarvelonWorldState>(saved)) == saved, "what the game saves, it can read");
    }

private:
    // The results are ignored here and in Spend: each call may refuse, depending on the state that
    // was loaded, but none may throw.
    void Gather() {
        auto& bonuses = Get<IWorldBonusesService>();
        bonuses.GatherAngelGuardianBonus(true);
        bonuses.HasNotGatheredCollectionRewards();
        bonuses.AddDoublePassiveIncomeBonus();
        bonuses.GatherCharacterReward(1);
        bonuses.ActivateBooster(game.Shop.Boosters.front().Id);
        Get<IWorldGoalsService>().GatherGoalReward(0);
        Get<IEventDataProvider>().ActiveEventLeaderboard();
        Get<IEventDataProvider>().AddEventScore(1);
        auto& cards = Get<ICardsService>();
        cards.OpenCardsPack(0);
        cards.TotalNewCardsCount();
        cards.RemoveCardsDuplicatesByRarity(CardRarity{}, 1);
    }

    void Spend() {
        auto& world = World();
        if (const auto upgradeId = world.GetRandomAvailableToBuyUpgradeId()) {
            world.PurchaseMaxUpgrades(*upgradeId);
            world.SpeedUpUpgradeDelay(*upgradeId);
        }
        world.CalcCurrentChapterProgress();
        world.MoveToNextChapter();
        world.SpeedUpChapterMove();
        world.UnlockNextChapter();
        Shop().Wallet().ConsumeGold(1);
        Game().GetCheapestPermanentUpgradeCost();
    }

    // Built on first use and returned by reference, so that a run can move it out and back.
    static GameContent& Content() {
        static GameContent content = SmallGame();
        return content;
    }
};

// Visits no members, so any readable JSON object passes as this record. That tells whether a value
// parses without knowing which record belongs to the key.
struct AnyObject {
    void VisitMembers(auto&) {}
};

/// A line is a key, a space and what is stored under it.
void ReadSaves(std::string_view text) {
    ShortRun run;
    bool hasRecord = false;
    for (const auto part : text | std::views::split('\n')) {
        const std::string_view line(part.begin(), part.end());
        // Without a space the whole line is the key and the value is empty. "Level 5" is stored as
        // a number, "Level five" as a string.
        const std::string_view key = line.substr(0, line.find(' '));
        const std::string_view value = Trim(line.substr(key.size()));
        if (const auto number = ParseNumber<int>(value)) {
            run.preferences.SetInt(key, *number);
        } else {
            // Has to come before the check below, which reads the value back from the preferences
            // by its key.
            run.preferences.SetString(key, value);
            hasRecord |= value.starts_with('{') && LoadRecord<AnyObject>(run.preferences, key);
        }
    }
    // Most texts do not parse, and a run from nothing is the same every time.
    if (hasRecord) {
        // Saved before the run starts, so that the game meets the entries as an earlier session
        // would have left them.
        run.preferences.Save();
        run.Play();
    }
}

void ReadConfiguration(std::string_view text) {
    ShortRun run;
    FakeHttpClient server;
    // The text is the answer to whatever is requested, with a status of success, so only its
    // content can make the fetch fail.
    server.respond = [text](const HttpRequest&) { return HttpResponse{.status = 200, .body = std::string(text)}; };
    LocalRemoteConfig service({.remote_config_url = "http://localhost/"}, server, run.content);
    if (const auto values = run.Await(service.Fetch(std::chrono::seconds(3)))) {
        // Only values that the service could read are played, as the remote configuration of the
        // run.
        run.services.remoteConfig.values = *values;
        run.Play();
    }
}

void ReadCooldowns(std::string_view text) {
    // A text that fits either form is enough. It is then set for both, so the game also meets a
    // setting in the wrong form.
    const bool forUpgrades = UpgradesCooldownsConfig::Parse(text).has_value();
    if (forUpgrades || ChapterCooldownsConfig::Parse(text)) {
        ShortRun run;
        run.services.remoteConfig.values = {{"UpgradesCooldownsConfig", std::string(text)},
                                            {"ChaptersCooldownsConfig", std::string(text)}};
        run.Play();
    }
}

void ReadAttribution(std::string_view text) {
    AttributionConfig filter;
    try {
        filter = FromJson<AttributionConfig>(text);
    } catch (const JsonError&) {
        // Text that is no valid filter is an expected outcome. Anything thrown after this point is
        // a failure.
        return;
    }
    for (const auto& source : filter.sources) {
        for (const std::string& campaign : source.campaigns) {
            Require(filter.Match(source.network, campaign), "a listed campaign is let through");
        }
    }
    Require(ToJson(FromJson<AttributionConfig>(ToJson(filter))) == ToJson(filter),
            "a filter is read as it was written");
}

void ReadCsv(std::string_view text) {
    // A line may end in either character, and "\r\n" counts twice, so this is an upper bound.
    // "a,b\n1,2" has one line end and may give one row.
    const auto lineEnds = std::ranges::count(text, '\n') + std::ranges::count(text, '\r');
    Require(std::ssize(CSVReader::ReadText(text)) <= lineEnds, "a row needs a line of its own, below the names");
}

}  // namespace

std::span<const Reader> Readers() {
    // Each name is also a folder of the corpus, which the corpus test opens, so a new reader needs
    // one. The array is static because the span returned only points to it.
    static constexpr Reader All[] = {{"saves", ReadSaves},
                                     {"configuration", ReadConfiguration},
                                     {"cooldowns", ReadCooldowns},
                                     {"attribution", ReadAttribution},
                                     {"csv", ReadCsv}};
    return All;
}

}  // namespace tarvelon
