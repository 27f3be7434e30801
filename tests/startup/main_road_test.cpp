/*
 * Plays a new game through scripted steps and checks it against the world's own figures. One long
 * test buys upgrades, changes chapter, collects the income of an eight-hour absence and then
 * starts again to compare the state with a copy taken before. The others fetch campaigns and
 * episodes from a local web server, go offline so that a download fails, and go on once back
 * online. Settings are filled in before Start().
 */
#include <gmock/gmock.h>

#include "core/shop/i_shop_service.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "engine/json.h"
#include "platform/content/packed_content.h"
#include "support/loopback_server.h"
#include "support/played_world.h"

namespace tarvelon {
namespace {

/// The first hours of a new player, by taps and holds alone.
struct MainRoad : PlayedWorld {
    /// Buys whatever the three tabs offer, then takes a break.
    void Shop() {
        // Three tabs with four attempts in each make twelve tries to buy. The result of TryTap is
        // ignored, so an upgrade that cannot be bought does not fail the test.
        for (int tab = 0; tab < 3; ++tab) {
            for (int row = 0; row < 4; ++row) {
                Play(fmt::format("settle \n tap upgradesBtn \n tap tabButtons[{}] \n wait 0.1", tab));
                Player(*game).TryTap(screen::Find("upgradeButton"));
            }
        }
        Play("settle \n away 1800 \n settle");
    }

    void WatchTheAdvertisement() {
        Play("until popup AdvertisementCard \n wait 6 \n tap close \n until not popup AdvertisementCard \n wait 1");
    }
};

TEST_F(MainRoad, LeadsIntoTheSecondChapterAndIsAllThereTheNextDay) {
    Start();
    Play(R"(settle
            hold 8
            tap upgradesBtn
            tap upgradeButton[0]
            expect text upgradeLevel Lv 1
            settle
            away 1800
            settle
            tap upgradesBtn
            tap maxBuyModeBtn
            tap upgradeButton[0]
            expect text targetUpgradeLevel Lv 25
            tap speedUpUpgradingButton)");
    WatchTheAdvertisement();
    Play("expect logged Sped up upgrade \n expect text upgradeLevel Lv 25");

    // Twelve visits at most keep the loop from running for ever. A fatal failure inside Shop()
    // would leave Shop() alone, so the macro passes it on and ends the test here.
    for (int visits = 0; !World().CanUnlockNextChapter(); ++visits) {
        ASSERT_LT(visits, 12);
        ASSERT_NO_FATAL_FAILURE(Shop());
    }
    Play(R"(tap chaptersBtn
            tap unlockEpisodeButton
            settle
            tap chaptersBtn
            expect visible movingTimeLeft
            tap speedUpMovingButton)");
    WatchTheAdvertisement();
    Play("tap playCampaignButton \n until chapter 1 \n settle");

    const double balance = World().CurrentIncome();
    // The rate falls with time: 1 hour at a half, 3 at a quarter and 4 at an eighth give 1800 +
    // 2700 + 1800 = 6300 seconds' worth of income for 28800 seconds away.
    const double eightHours = World().IncomePerSecond() * (3600 * 0.5 + 3 * 3600 * 0.25 + 4 * 3600 * 0.125);
    Play("away 28800 \n until popup WelcomeBackPopup \n wait 2");
    EXPECT_NEAR(World().CurrentWorldState().AbsenceIncome, eightHours, World().IncomePerSecond() / 10);
    Play("tap getButton");
    EXPECT_NEAR(World().CurrentIncome(), balance + eightHours, World().IncomePerSecond());
    Play("settle");

    // A copy, because Start() below begins the game anew.
    const TarvelonWorldState left = World().CurrentWorldState();
    Start();
    Play("settle \n expect chapter 1 \n expect errors 0");
    EXPECT_EQ(World().CurrentWorldState().TotalUpgradesLevel(), left.TotalUpgradesLevel());
    EXPECT_EQ(World().CurrentWorldState().PlayedCutSceneIds, left.PlayedCutSceneIds);
    EXPECT_NEAR(World().CurrentIncome(), left.CurrentValue, 30 * World().IncomePerSecond());
}

/// Bundles come from a web server, so that without a network their download fails.
struct OtherCampaigns : PlayedWorld {
    void StartAndGoOffline() {
        settings.bundles_url = server.Url("/bundles");
        Start();
        Play("settle \n wait 30 \n offline");
    }

    // A request for /bundles/name is answered with the file at that path below the installed
    // folder.
    const LoopbackServer server{[](const httplib::Request& request, httplib::Response& response) {
        response.body = ReadFile(PackedContent::InstalledFolder().string() + request.path);
    }};
};

TEST_F(OtherCampaigns, TheFinishWaitsForTheNextOnesDownloadAndCanTryItAgain) {
    // This replaces the whole settings object, so it has to come before StartAndGoOffline() sets
    // the bundles' address.
    settings = FromJson<Settings>(R"({"remote_config": {"AllowMultCampaigns": false}})");
    StartAndGoOffline();
    FinishWorldUntil("YesNoPopup");
    Play(R"(wait 1
            tap noButton
            until popup WaitForConnectionPopup
            tap close
            until visible retryBtn
            expect not visible finishButton
            online
            tap retryBtn
            until visible finishButton
            expect fits
            tap finishButton
            settle
            expect world 20)");
}

TEST_F(OtherCampaigns, OneWithAPriceCanBeBoughtAndItsFailedDownloadTriedAgain) {
    StartAndGoOffline();
    for (auto& world : screen::Service<TarvelonWorldModelsRegistry>().WorldModels) {
        // World 20 alone has a price: without gold the first tap leads to the gold offer, and 45
        // less 40 leaves the 5 expected below.
        world.UnlockPrice = world.WorldId == 20 ? 40 : 0;
    }
    Play("tap chaptersBtn \n tap buyCampaignButton \n until popup BuyGoldPopup \n tap close");
    screen::Service<IShopService>().Wallet().TopUpGold(45);
    Play(R"(wait 1
            tap buyCampaignButton
            expect gold 5
            until visible retryBtn
            online
            tap retryBtn
            until visible playCampaignButton
            tap playCampaignButton
            until world 20
            expect errors 0)");
}

TEST_F(OtherCampaigns, AnEpisodeWhoseDownloadFailedStaysBoughtAndIsFetchedOnTheWayThere) {
    StartAndGoOffline();
    World().JumpToChapter(2);
    screen::Service<IShopService>().Wallet().TopUpGold(50);
    // The purchase outlasts the failed download: playEpisodeButton takes a tap while offline,
    // nothing is ready for 20 seconds, and going online completes the journey without another
    // purchase.
    Play(R"(wait 1
            settle
            tap extraEpisodesBtn
            tap toggles[1]
            tap unlockEpisodeButton
            until popup WaitForConnectionPopup
            tap close
            until not popup ExtraEpisodesPopup
            tap extraEpisodesBtn
            tap playEpisodeButton
            wait 20
            expect not ready
            online
            settle
            expect world 2
            expect errors 0)");
}

}  // namespace
}  // namespace tarvelon
