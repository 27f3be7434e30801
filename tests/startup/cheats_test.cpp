/*
 * Exercises the developer's panel by tapping its buttons in a running game and checking the
 * outcome on screen or through the services. Launch must come first, as it leaves the panel open
 * for the first script. Cheats that change the scene or show a popup take the panel away, so the
 * scripts wait for the game to settle and tap debugBtn again before the next one.
 */
#include "core/cards/i_cards_service.h"
#include "core/clock/i_time_provider.h"
#include "core/shields/i_shields_service.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/ports/i_preferences.h"
#include "support/played_game.h"

namespace tarvelon {
namespace {

struct Developer : PlayedGame {
    void Launch() {
        // The argument sets these launches apart from the plain Start of an ordinary session, and
        // the panel's button is tapped straight after.
        Start(true);
        Play("settle \n tap debugBtn");
    }

    // Looked up afresh on each call, so no test holds on to a reference while a cheat reloads the
    // scene.
    static ICurrentWorldDataProvider& World() { return screen::Service<ICurrentWorldDataProvider>(); }
    static double Income() { return World().CurrentWorldState().BasePassiveIncomePerSecond; }
    static const TarvelonUpgradeInfo& FirstUpgrade() { return World().CurrentWorldModel().UpgradesInChapter(0)[0][0]; }
};

TEST_F(Developer, MoneyIncomeAndUpgradesCanBeSetAndTheSceneReloaded) {
    Launch();
    const double income = Income();
    Play("tap toggleCutscenesStatus \n expect text cutscenesBtnLbl Cut Scenes: Disabled");
    Play("repeat 2 tap incomeSpeedMult10 \n tap incomeSpeedDiv10");
    // Twice times 10 and once divided by 10 leaves a factor of 10.
    EXPECT_DOUBLE_EQ(Income(), income * 10);
    // A bound of 1000, not exactly zero, leaves room for income that arrives between the tap and
    // the check.
    Play("tap maxMoney \n expect balance > 1e300 \n tap zeroMoney \n expect balance < 1000");

    Play("tap maxMoney \n tap nextUpgradesStage \n wait 1 \n settle \n tap debugBtn");
    // Something must really be bought here and its delay must be running, or the check after
    // skipAllUpgradeDelays would pass without the cheat doing anything.
    ASSERT_GT(World().PurchaseMaxUpgrades(FirstUpgrade().Id) + World().PurchaseMaxUpgrades(FirstUpgrade().Id), 0);
    ASSERT_GT(World().GetUpgradeDelayLeft(FirstUpgrade().Id), 0);
    Play("tap skipAllUpgradeDelays");
    EXPECT_LE(World().GetUpgradeDelayLeft(FirstUpgrade().Id), 0);
    Play("tap maxChapterUpgrades");
    // With the chapter's upgrades at their maximum, the condition for opening the next chapter is
    // met.
    EXPECT_TRUE(World().CanUnlockNextChapter());

    Play("wait 1 \n settle \n tap debugBtn \n tap resetCurrentWorld \n until not popup DebugPopup \n settle");
}

TEST_F(Developer, WorldsChaptersAndCutScenesCanBeReached) {
    Launch();
    Play("tap chapter1 \n until chapter 1 \n settle");
    Play("tap debugBtn \n tap runCutscene \n until popup CharacterBubblePopup \n settle");
    // Goes out to world 100 and back to world 0, so the final cut-scene and the check after it
    // concern the world the test began in.
    Play("tap debugBtn \n tap world100 \n until world 100 \n settle");
    Play("tap debugBtn \n tap world0 \n until world 0 \n settle");
    Play("tap debugBtn \n tap finishAllCutscenesAndPlayFinal \n wait 6 \n settle");
    EXPECT_TRUE(World().IsCurrentWorldFinished());
}

TEST_F(Developer, GiftsArriveAndThePassAndTheClockCanBeTakenAway) {
    Launch();
    Play("tap chapter3 \n until chapter 3 \n settle \n tap debugBtn \n tap randomCardSet \n tap regenerateGoals");
    EXPECT_TRUE(screen::Service<ICardsService>().HasAnyCards());
    // The shield is presented in a popup of its own, so the script lets that finish before it
    // opens the panel again.
    Play("tap randomShield \n until popup ShieldViewPopup \n settle \n tap debugBtn");
    EXPECT_EQ(screen::Service<IShieldsService>().UnlockedShieldIds().size(), 1);
    Play("tap randomReward \n until popup RewardPopup \n settle \n tap debugBtn");

    auto& shop = screen::Service<IShopService>();
    // Buys the pass first, so that removeNoADSPass has something to take away.
    shop.PurchaseInnap(shop.ShopModel().NoAdsOfferOnSale.Id, nullptr);
    Play("tap removeNoADSPass \n tap switchTimeUsage \n expect text timeUsageBtnLbl Use Server Time: False");
    EXPECT_FALSE(shop.HasNoADSPass());
    EXPECT_FALSE(screen::Service<ITimeProvider>().IsUsingServerTime());
    Play("tap mediationDebugger \n until popup DocumentViewer");
}

TEST_F(Developer, ErasingEverythingOutlastsTheSaveOnLeaving) {
    Launch();
    Play("tap world20 \n until world 20 \n settle \n tap debugBtn");
    // Confirms that reaching world 20 left its bundle on disk, without which its absence after
    // clearing would prove nothing.
    ASSERT_TRUE(exists(data / "bundles/world_20.rcc"));
    Play("tap clearDLCCache");
    EXPECT_FALSE(exists(data / "bundles/world_20.rcc"));
    Play("tap resetAllWorlds");
    // Starting again ends the running session, which saves as it leaves. That save must not write
    // the erased worlds back, so the key of world 20 has to be missing.
    Start();
    EXPECT_FALSE(engine::Port<IPreferences>().HasKey("TarvelonWorld_20"));
    // The consent answer was erased with the rest, so the popup returns and the game begins in
    // world 0.
    Play("until visible consent_popup \n settle \n expect world 0");
}

TEST_F(Developer, APermanentUpgradeRaisesTheIncomeAtOnce) {
    Launch();
    const double income = Income();
    screen::Service<IShopService>().Wallet().TopUpGold(100);
    // Waits just a tenth of a second after buying, since the new income must apply without a
    // reload.
    Play("settle \n tap shopButton \n tap ShopUpgradeUIController[0].buyButton \n wait 0.1");
    // One purchase multiplies the income by 1.1. The ratio is compared, so the income at the start
    // does not matter.
    EXPECT_NEAR(Income() / income, 1.1, 1e-6);
}

}  // namespace
}  // namespace tarvelon
