/*
 * Plays the start of the whole game through scripts, with a local server standing in for the
 * network where one is needed. Settings are filled in before Start, and a further Start launches
 * the game again over the same data, which is how a test reaches a second session. Play carries
 * out the script's steps and its expectations, and the tests then look at files, ports or the log
 * for what the screen does not show.
 */
#include <gmock/gmock.h>

#include "ads/ads.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "engine/ports/i_bundles.h"
#include "engine/ports/i_mediation_service.h"
#include "engine/ports/i_preferences.h"
#include "platform/content/packed_content.h"
#include "support/loopback_server.h"
#include "support/played_game.h"
#include "view/templates.h"
#include "view/widgets/text_field.h"

namespace tarvelon {
namespace {

using testing::HasSubstr;

struct Boot : PlayedGame {
    /// Leaves a save whose active world must be downloaded, and nothing in the cache.
    void SaveInADownloadableWorld() {
        // Runs a whole session to make the save, so settings the session needs must be set before
        // this call, and the test calls Start again to get the launch it is about.
        Start();
        auto& worlds = screen::Service<TarvelonWorldDataProvider>();
        // Checks the premise that this world has to be downloaded. A failed ASSERT leaves only
        // this helper, and the test that called it runs on.
        ASSERT_TRUE(worlds.GetWorldData(DownloadableWorld, true)->Model.IsDLC);
        ASSERT_TRUE(screen::Service<IGameStateDataProvider>().SwitchToWorld(DownloadableWorld));
    }

    static constexpr int DownloadableWorld = 20;
};

TEST_F(Boot, EventsAreRecordedOnlyWithConsent) {
    Start();
    Play("tap accept_button \n tap refuseButton \n settle");
    // The second launch settles without a tap on any consent button, so the refusal was remembered
    // and still nothing is recorded.
    Start();
    Play("settle");
    EXPECT_FALSE(exists(data / "events.jsonl"));

    // Erases the stored answer, so that the next launch asks for consent again.
    engine::Port<IPreferences>().DeleteAll();
    Start();
    Play("tap accept_button \n tap allowButton \n settle");
    EXPECT_THAT(ReadFile(data / "events.jsonl"), HasSubstr("game_loading_started"));
}

TEST_F(Boot, GoesOnThreeSecondsAfterAServerThatNeverAnswers) {
    const LoopbackServer server([](auto&, auto&) {});
    // Without this the consent popup would need a tap, and the waits below would no longer be
    // counted from the launch.
    settings.consent_status = ConsentStatus::NotRequired;
    settings.remote_config_url = server.Url("/silent");
    Start();
    // At 2.9 seconds the loading still stands at half, and at 3.6 the startup screen must be gone.
    Play("wait 2.9 \n expect text loading_percentage 50% \n wait 0.7 \n expect not popup startup_screen");
}

TEST_F(Boot, WaitsForTheNetworkAndDownloadsTheActiveWorld) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        // The request path is appended to the installed folder, so a request under /bundles is
        // answered with the file of the same path there.
        response.body = ReadFile(PackedContent::InstalledFolder().string() + request.path);
    });
    settings.consent_status = ConsentStatus::NotRequired;
    settings.bundles_url = server.Url("/bundles");
    SaveInADownloadableWorld();
    Start();
    // Half a minute offline must neither fail nor move on: the loading holds at 80% and the
    // download bar stays hidden until the device is online.
    Play("offline \n wait 30 \n expect text loading_percentage 80% \n expect not visible dlcProgressRoot");
    Play("online \n until visible dlcProgressRoot \n settle \n expect world 20");
    // A size of 0 means that nothing is left to fetch, so the bundle has reached the cache.
    EXPECT_EQ(engine::Port<IBundles>().DownloadSize("bundles/world_20"), 0);
}

TEST_F(Boot, GoesOnWhenTheActiveWorldCannotBeDownloaded) {
    // The request itself succeeds and the content is what fails, so this covers a bundle that
    // arrives but cannot be used.
    const LoopbackServer server([](auto&, httplib::Response& response) { response.body = "not a bundle"; });
    settings.consent_status = ConsentStatus::NotRequired;
    settings.bundles_url = server.Url("/");
    SaveInADownloadableWorld();
    Start();
    Play("until not popup startup_screen");
    EXPECT_TRUE(witness.HasLogged("Something went wrong on downloading world's bundle #20"));
}

TEST_F(Boot, AnAdvertisementPaysOnlyWhenItIsWatchedToItsEnd) {
    Start();
    Play("settle \n wait 10");
    // Four seconds are too few and 5.1 are enough. A minute away from the game does not count as
    // watching, so closing after it pays nothing.
    const struct {
        const char* script;
        bool pays;
    } cases[] = {
        {"wait 4 \n tap close", false}, {"away 60 \n tap close", false}, {"wait 5.1 \n tap continueButton", true}};
    for (const auto& [script, pays] : cases) {
        // Stays empty until the callback runs. With a plain bool, the rows that pay nothing would
        // pass even if the callback were never called.
        std::optional<bool> paid;
        ads::instance().watch_rewarded([&paid](bool result) { paid = result; });
        Play("until popup AdvertisementCard");
        Play(script);
        Play("wait 10");
        EXPECT_EQ(paid, pays) << script;
    }
    engine::Port<IMediationService>().ShowDebugger();
    Play("until text DocumentViewer.title Mediation");
}

TEST_F(Boot, TheDriverScrollsSwipesAndTypesToReachWhatItIsToldTo) {
    Start();
    // Thirty rows of 150 make a column 4500 high in a view of 700, so row 27, which begins at
    // 4050, has to be scrolled to. The carousel likewise has six pages and room for one.
    QQmlComponent page(&Stage::Current().Qml());
    page.setData(R"(import QtQuick; import Tarvelon.View
        Item {
            id: page
            property string taps
            ScrollView { width: 900; height: 700; Column { Repeater { model: 30
                Button { objectName: "row"; width: 900; height: 150; onClicked: page.taps += index + " " } } } }
            Carousel { y: 800; width: 900; height: 400; Repeater { model: 6
                Item { Button { objectName: "card"; x: 400; width: 99; height: 99; onClicked: page.taps += index + " " } } } }
            TextField { objectName: "entry"; y: 1300; width: 600; height: 100; text: "old" }
        })",
                 QUrl());
    QQuickItem* const shown = Spawn(&page, Stage::Current().Overlay());

    // Goes far forward and then back in both the list and the carousel, so the driver has to move
    // in either direction. Typing replaces the old text and does not add to it.
    Play("tap row[27] \n tap row[1] \n tap card[5] \n tap card[2] \n type entry 12 doves");
    // Each button appends its own index, so the string proves both which items were hit and in
    // what order.
    EXPECT_EQ(shown->property("taps").toString().toStdString(), "27 1 5 2 ");
    EXPECT_EQ(Find<TextField>(shown)->Text(), "12 doves");
}

TEST_F(Boot, OnlyWebMailAndTheGamesOwnAddressesAreOpened) {
    Start();
    for (const char* address :
         {"https://example.org/a", "file:///etc/passwd", "mailto:a@example.org", "rm -rf ~", ""}) {
        game->Device().OpenUrl(address);
    }
    // The file address, the shell text and the empty string are dropped without being recorded,
    // and the two accepted addresses keep their order.
    EXPECT_THAT(game->Device().OpenedUrls(), testing::ElementsAre("https://example.org/a", "mailto:a@example.org"));
}

}  // namespace
}  // namespace tarvelon
