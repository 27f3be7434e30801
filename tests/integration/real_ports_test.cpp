/*
 * Plays the game core over an HTTP client, a SQLite preferences file and the string tables. The
 * two fixtures bind their port in BindOwnPorts; their tests start the game again and again and
 * compare what each run reports or finds stored. Both call Stop in TearDown because their members
 * are destroyed before the CoreFixture base, and a game still running would be left with ports
 * that are gone.
 */
#include <QCoreApplication>

#include "core/core_fixture.h"
#include "core/shop/shop_items.h"
#include "platform/content/string_tables.h"
#include "platform/network/http_client.h"
#include "platform/storage/sqlite_preferences.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace tarvelon {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct OnTheNetwork : CoreFixture {
    void BindOwnPorts() override {
        Ports().BindInstance<IHttpClient>(client);
        breathing = engine::Loop().FrameStarted.Subscribe([this] {
            // Qt hands socket events to the client only when they are processed here. The 2 ms
            // sleep while a request is open lets real time pass along with the frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(client.IsBusy() ? 2 : 0));
            QCoreApplication::processEvents();
        });
    }
    void TearDown() override { Stop(); }

    // QCoreApplication keeps a reference to this count, so it must be declared first and outlive
    // the application.
    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
    HttpClient client{device};
    Subscription breathing;
};

TEST_F(OnTheNetwork, TheClockFollowsAHealthyServerAndTheWorldEarnsWithoutOne) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/broken" ? 500 : 200;
        response.body = request.path == "/page" ? "<html>" : R"({"timestamp": 1900000000000})";
    });
    const struct {
        std::string url;
        const char* error;
    } cases[] = {{server.Url("/time"), nullptr},
                 {server.Url("/silent"), "timed out"},
                 {server.Url("/broken"), "500"},
                 {server.Url("/page"), "parse error"},
                 {"http://127.0.0.1:1/", "refused"}};
    for (const auto& [url, error] : cases) {
        game.ServerTime = {.RetryCount = 1, .Url = url};
        errors.clear();
        Start();
        const auto& time = Get<ITimeProvider>();
        ASSERT_TRUE(RunUntil([&] { return time.IsUsingServerTime() || !errors.empty(); })) << url;
        // The server answers in milliseconds: 1900000000000 becomes 1,900,000,000 seconds. After a
        // failure the time is still the device's.
        EXPECT_EQ(time.CurrentTime(), error ? device.now : DateTime(std::chrono::seconds(1'900'000'000))) << url;
        if (error) {
            EXPECT_THAT(errors, Contains(HasSubstr(error)));
            EXPECT_TRUE(RunUntil([this] { return World().CurrentIncome() > 0; }, 6));
        }
    }
}

struct OnDisk : CoreFixture {
    // The previous store is destroyed before the same file is opened again, so a later run sees
    // what reached the disk, not what was held in memory.
    void BindOwnPorts() override { Ports().BindInstance<IPreferences>(store.emplace(folder / "preferences.db")); }
    void TearDown() override { Stop(); }

    /// A short visit by a player who buys whatever can be bought and moves on when the road is open.
    void PlayAWhile() {
        const auto watching =
            Cutscenes().StartCutsceneRequest.Subscribe([this](const auto& id) { shown.push_back(id); });
        World().AcceptAbsenceIncome(1);
        if (!Cutscenes().RunChapterStartedCutsceneIfExists()) {
            Cutscenes().RunOverdueCutsceneIfExists();
        }
        for (int second = 0; second < 4; ++second) {
            Step(1);
            // A running cutscene comes before buying and moving on; its id is the last one the
            // subscription above has heard.
            if (Cutscenes().IsCutSceneRunning()) {
                Cutscenes().NotifyCutsceneFinished(shown.back());
            } else if (const auto id = World().GetRandomAvailableToBuyUpgradeId()) {
                World().PurchaseOneUpgrade(*id);
            } else {
                MoveOn();
            }
        }
    }

    void MoveOn() {
        // A negative end time means no move has begun. With an end of 100 the player still waits
        // at 100 and unlocks the chapter only past it.
        if (State().MovingChapterEndTimeSec < 0) {
            World().MoveToNextChapter();
        } else if (Now() > State().MovingChapterEndTimeSec) {
            World().UnlockNextChapter();
        }
    }

    ScratchFolder folder;
    std::optional<SqlitePreferences> store;
    std::vector<std::string> shown;
};

TEST_F(OnDisk, AWorldIsPlayedFromNothingToItsEndOverManyRuns) {
    int runs = 1;
    // Counts the starts, one here and one in each pass, so it must equal the session number at the
    // end.
    for (Start(); !World().IsCurrentWorldFinished(); ++runs) {
        ASSERT_LT(runs, 50);
        PlayAWhile();
        Step();
        engine::Loop().SetPaused(true);
        const std::string left = ToJson(State());
        Stop();
        // The clock moves on by 130 between Stop and Start, which is the absence the next run must
        // offer income for.
        Step(130);
        Start();
        ASSERT_EQ(store->GetString("TarvelonWorld_0"), left);
        ASSERT_TRUE(World().HasAbsenceIncome());
    }
    EXPECT_EQ(Game().SessionNumber(), runs);
    EXPECT_EQ(World().CurrentChapterId(), 1);
    EXPECT_EQ(World().CurrentCharacterLevel(), 2);
    EXPECT_THAT(shown, testing::ElementsAre("intro", "intro_sequel", "well_dug", "farewell", "bell_rung", "finale"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST(OfferPrices, PartTheirCentsAsThePlayersLanguageDoes) {
    TestEngine game;
    StringTables tables(game.content, game.preferences, game.device);
    game.Ports().BindInstance<IStrings>(tables);
    const InnapInfo offer{.USDPrice = 0.99f};
    const struct {
        const char* locale;
        const char* price;
        const char* tenfold;
    } cases[] = {{"en", "$0.99", "$9.90"}, {"de", "$0,99", "$9,90"}, {"ru", "$0,99", "$9,90"}};
    // Only the separator follows the locale: ten times 0.99 is 9.9, written with two decimals as
    // 9.90 or 9,90.
    for (const auto& [locale, price, tenfold] : cases) {
        tables.SetSelectedLocale(locale);
        EXPECT_EQ(offer.FormattedPrice(), price) << locale;
        EXPECT_EQ(offer.FormattedPrice(10), tenfold) << locale;
    }
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace tarvelon
