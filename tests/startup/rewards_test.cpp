/*
 * Follows rewards from the service that grants them, through the popups that show them, to the
 * wallet or inventory. The fixture offers shortcuts to the services involved, and tests fix the
 * models' ranges and chances so that payments can be foretold. Some subscribe to events to learn
 * what was granted and compare it with the outcome.
 */
#include <gmock/gmock.h>

#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "driver/screen.h"
#include "support/played_game.h"
#include "ui/popups/rewards/reward_popup.h"
#include "ui/popups/wheel/watch_ad_for_booster_popup.h"
#include "ui_framework/windows/ui_service.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

struct RewardPopups : PlayedGame {
    RewardPopups() {
        Start();
        Play("settle");
    }

    static IWorldBonusesService& Bonuses() { return screen::Service<IWorldBonusesService>(); }
    static IShopService& Shop() { return screen::Service<IShopService>(); }
    static ICurrentWorldDataProvider& World() { return screen::Service<ICurrentWorldDataProvider>(); }
};

TEST_F(RewardPopups, EveryChestAndPackIsOpenedAlsoBeyondTheThirdAndOutOfAChest) {
    auto& shop = screen::Service<ShopModel>();
    shop.RedChestReward = {1, {{Reward::Gold, 1, "", {100, 100}}}};
    // Blue holds a red chest and a pack, to test rewards that come out of a chest. Ranges of one
    // value fix the amounts.
    shop.BlueChestReward = {2, {{Reward::Chest, 1, "red", {1, 1}}, {Reward::CardsChest, 1, "med", {1, 1}}}};
    std::vector<std::size_t> packs;
    const auto opened =
        screen::Service<ICardsService>().CardsPackOpened.Subscribe([&](auto& ids) { packs.push_back(ids.size()); });
    const std::string shield = screen::Service<ShieldsModel>().Shields[0].ShieldId;

    Bonuses().ApplyRewards({{{Reward::Chest, 2, "red"},
                             {Reward::Gold, 1},
                             {Reward::Shield, 1, shield},
                             {Reward::CardsChest, 1, "big"},
                             {Reward::Chest, 1, "blue"}}},
                           true, "", "", "");
    Play("settle");

    // The big pack gives 8 cards and the med pack from the blue chest 4, in that order. Gold is 1
    // on its own, 200 from two red chests and 100 from the red one inside the blue: 301.
    EXPECT_THAT(packs, testing::ElementsAre(8, 4));
    EXPECT_EQ(Shop().Wallet().CurrentGold(), 1 + 200 + 100);
}

TEST_F(RewardPopups, TheWheelPaysWhatIsUnderThePointer) {
    auto& model = screen::Service<TarvelonGameModel>();
    model.ADBoosterAppearPeriodRange = model.ADBoosterAcceptDelayRange = {};
    Shop().PurchaseInnap(Shop().ShopModel().NoAdsOffer.Id, {});
    Play("wait 520");
    RewardInfo paid;
    const auto gathered = Bonuses().RewardGathered.Subscribe([&](auto& reward, auto&, auto&) { paid = reward; });

    for (int spin = 0; spin < 8; ++spin) {
        Play("settle\ntap boosterForAdsBtn\ntap getNoAdsButton\nuntil popup RewardPopup");
        const auto sectors =
            FindAll<BoosterItemView>(screen::Service<UIService>().Popups().Get<WatchADForBoosterPopup>());
        // Scene y grows downwards, so the sector with the smallest y is at the top, under the
        // pointer. Its index also picks the reward, which holds as long as sectors and rewards are
        // in the same order.
        const auto highest =
            std::ranges::min_element(sectors, {}, [](auto* sector) { return sector->mapToScene({}).y(); });
        const auto& shown = model.BoostersForADRewardsTemplate.AvailableRewardTypes.at(highest - sectors.begin());
        EXPECT_EQ(paid, (RewardInfo{Reward::Booster, shown.ValueRange.Max, shown.ItemId}));
    }
}

TEST_F(RewardPopups, TheBoosterThatADonateCarriesIsGivenForAnAdvertisement) {
    screen::Service<TarvelonGameModel>().QuickTimeBoosterSpawnProbability = 1;
    std::string carried;
    const auto started = Bonuses().QuickTimeDonateStarted.Subscribe([&](float, auto&, auto& id) { carried = id; });
    ASSERT_TRUE(game->WaitUntil([&] { return !carried.empty(); }, 600));
    // A copy, since a later donate would overwrite carried.
    const std::string booster = carried;

    Play(
        "wait 1\ntap quickTimeBonusesController.button\ntap watchAdButton\nuntil visible continueButton\ntap "
        "continueButton");
    Play("until popup RewardPopup");
    EXPECT_EQ(Shop().Inventory().BoostersCount(booster), 1);
}

TEST_F(RewardPopups, AnAbsenceIsMultipliedByTheSectorOnWhichTheSelectorWasStopped) {
    Play("away 7200\nuntil popup WelcomeBackPopup\nwait 1\ntap backdrop\nexpect popup WelcomeBackPopup");
    // Worked out before the claim, from the balance and five times the income of the absence.
    const double expected = World().CurrentIncome() + 5 * World().CurrentWorldState().AbsenceIncome;

    ASSERT_TRUE(game->WaitUntil([] { return std::abs(screen::Find("selector")->x() - 380) < 20; }, 5));
    // Clicking at once, and not by a scripted tap, leaves the selector no time to move on.
    qobject_cast<Button*>(screen::Find("getDoubleButton"))->Click();
    Play("until visible continueButton\ntap continueButton\nuntil not popup WelcomeBackPopup");

    EXPECT_NEAR(World().CurrentIncome(), expected, expected / 100);
}

TEST_F(RewardPopups, AQueuedChestOutlastsACutSceneAndAClosedGameAndPaysOnce) {
    // The chest is filled again after each Start(), before settle lets it open, so that its
    // contents are the known 100.
    const auto fillChest = [] {
        screen::Service<ShopModel>().RedChestReward = {1, {{Reward::Gold, 1, "", {100, 100}}}};
    };
    const RewardSet goldAndChest{{{Reward::Gold, 1}, {Reward::Chest, 1, "red"}}};
    fillChest();
    Bonuses().ApplyRewards(goldAndChest, true, "", "", "");
    screen::Service<TarvelonCutscenesService>().StartCutscene("w0_intro");
    Play("until not popup RewardPopup \n expect gold 1 \n settle \n expect gold 101");

    Bonuses().ApplyRewards(goldAndChest, true, "", "", "");
    // The first run opens the chest left in the queue: 101 + 1 + 100 = 202. The second must still
    // show 202, so the chest was not paid twice.
    for (int run = 0; run < 2; ++run) {
        Start();
        Play("until world 0");
        fillChest();
        Play("settle \n expect gold 202");
    }
}

}  // namespace
}  // namespace tarvelon
