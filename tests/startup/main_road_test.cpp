#include <gmock/gmock.h>

#include "core/worlds/i_current_world_data_provider.h"
#include "support/played_game.h"

namespace tarvelon {
namespace {

/// The first hours of a new player, by taps and holds alone.
struct MainRoad : PlayedGame {
    static ICurrentWorldDataProvider& World() { return screen::Service<ICurrentWorldDataProvider>(); }

    /// Buys whatever the three tabs offer, then takes a break.
    void Shop() {
        for (int tab = 0; tab < 3; ++tab) {
            for (int row = 0; row < 4; ++row) {
                Play(fmt::format("settle \n tap upgradesBtn \n tap tabButtons[{}]", tab));
                if (screen::Find("upgradeButton")) {
                    Play("tap upgradeButton[0]");
                }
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
    const double eightHours = World().IncomePerSecond() * (3600 * 0.5 + 3 * 3600 * 0.25 + 4 * 3600 * 0.125);
    Play("away 28800 \n until popup WelcomeBackPopup \n wait 2");
    EXPECT_NEAR(World().CurrentWorldState().AbsenceIncome, eightHours, World().IncomePerSecond() / 10);
    Play("tap getButton");
    EXPECT_NEAR(World().CurrentIncome(), balance + eightHours, World().IncomePerSecond());
    Play("settle");

    const TarvelonWorldState left = World().CurrentWorldState();
    Start();
    Play("settle \n expect chapter 1 \n expect errors 0");
    EXPECT_EQ(World().CurrentWorldState().TotalUpgradesLevel(), left.TotalUpgradesLevel());
    EXPECT_EQ(World().CurrentWorldState().PlayedCutSceneIds, left.PlayedCutSceneIds);
    EXPECT_NEAR(World().CurrentIncome(), left.CurrentValue, 30 * World().IncomePerSecond());
}

}  // namespace
}  // namespace tarvelon
