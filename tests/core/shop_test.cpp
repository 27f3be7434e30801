/*
 * Checks the wallet, the inventory, purchases, timed offers and shields, mostly by changing
 * something, starting the game again and reading it back. Prices, durations and shields are set in
 * the content before the start. The tests of timed offers go through StartAndWaitForOffers, which
 * spends 10.1 seconds of play in each session, and those seconds count in their expected times.
 */
#include "core/core_fixture.h"
#include "core/shields/i_shields_service.h"
#include "core/shop/i_special_offers_service.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using Effect = ShieldsModel::ShieldEffect;

struct ShopTest : CoreFixture {
    ISpecialOffersService& Offers() { return Get<ISpecialOffersService>(); }
    IShieldsService& Shields() { return Get<IShieldsService>(); }

    // An empty string stands for both no offer and one that has expired.
    std::string OpenOffer() {
        const auto* offer = Offers().ActiveSpecialOffer();
        return offer && !offer->IsExpired() ? offer->Info().Id : "";
    }

    void StartAndWaitForOffers() {
        game.CutScenes = {};
        Start();
        RunFor(10.1);
    }
};

TEST_F(ShopTest, GoldAndBoostersNeverGoBelowZeroOrWrapAndOutliveAKill) {
    Start();
    IWallet& wallet = Shop().Wallet();
    EXPECT_TRUE(wallet.TopUpGold(10));
    // Adding nothing, spending more than the 10 there are and spending a negative amount are all
    // refused. The last would otherwise add gold.
    EXPECT_FALSE(wallet.TopUpGold(0) || wallet.ConsumeGold(11) || wallet.ConsumeGold(-1));
    EXPECT_TRUE(wallet.ConsumeGold(3));
    EXPECT_EQ(preferences.GetString("PlayerWallet"), R"({"GoldValue":7,"CurrentGold":7})");
    // With 7 already there the sum does not fit an int; the balance has to stop at the maximum,
    // which is read back after the restart.
    wallet.TopUpGold(INT32_MAX);

    IInventory& inventory = Shop().Inventory();
    inventory.AddBoosters("one", 1);
    EXPECT_TRUE(inventory.ConsumeBooster("one"));
    // A booster used up and one never owned are refused alike.
    EXPECT_FALSE(inventory.ConsumeBooster("one") || inventory.ConsumeBooster("none"));
    inventory.AddBoosters("many", 2);
    inventory.AddBoosters("many", INT32_MAX);

    Start();
    EXPECT_EQ(Shop().Wallet().CurrentGold(), INT32_MAX);
    EXPECT_EQ(Shop().Inventory().BoostersCount("many"), INT32_MAX);
}

TEST_F(ShopTest, AnOfferPaysThenAnswersThenIsAnnounced) {
    Start();
    std::vector<std::string> story;
    // Holds both subscriptions, so the listeners stay connected until the test ends.
    Subscriptions listening;
    listening += Shop().Wallet().GoldValueChanged.Subscribe([&](int, int) { story.emplace_back("gold"); });
    listening += Shop().InnapPurchased.Subscribe([&](auto&, bool) { story.emplace_back("announced"); });
    const auto answer = [&](auto&, bool success) { story.emplace_back(success ? "yes" : "no"); };

    Shop().PurchaseInnap("unheard_of", answer);
    EXPECT_FALSE(Shop().IsPlayerPayer());
    Shop().PurchaseInnap(game.Shop.GoldOffers[0].Id, answer);
    // An unknown offer gets only a refusal. For a real one the gold is there before the buyer is
    // answered, so the answer can rely on it, and the general announcement comes last.
    EXPECT_THAT(story, ElementsAre("no", "gold", "yes", "announced"));

    // A purchase may go without a callback, and the pass it brings must outlast the restart.
    Shop().PurchaseInnap(game.Shop.NoAdsOfferOnSale.Id, nullptr);
    Start();
    EXPECT_TRUE(Shop().HasNoADSPass());
}

TEST(PermanentUpgradePrice, GrowsWithTheLevelAndRoundsHalvesToEven) {
    PermanentUpgradeInfo upgrade;
    upgrade.BasePrice = 10;
    const struct {
        int level;
        float factor;
        // At level 1 the base price of 10 applies: 7.5 rounds to 8 and 2.5 to 2. At level 9999 the
        // price stops at the largest int.
        int price;
    } cases[] = {{5, 1, 15}, {1, 0.75f, 8}, {1, 0.25f, 2}, {9999, 1, INT32_MAX}};
    for (const auto& [level, factor, price] : cases) {
        EXPECT_EQ(upgrade.CalcPrice(level, factor), price);
    }
}

TEST_F(ShopTest, PacksRotateOnTheirScheduleEvenWhenTakenEarlyOrRestarted) {
    game.Shop.OfferDurationSeconds = 60;
    game.Shop.MinTimeoutBetweenOffers = 30;
    StartAndWaitForOffers();
    ASSERT_EQ(OpenOffer(), "holy_water_pack");
    const double end = Offers().ActiveSpecialOffer()->EndTime();

    StartAndWaitForOffers();
    ASSERT_EQ(OpenOffer(), "holy_water_pack");
    // The restart neither prolongs nor renews the open offer, whose end stays at the same moment.
    EXPECT_EQ(Offers().ActiveSpecialOffer()->EndTime(), end);

    Shop().PurchaseInnap("holy_water_pack", nullptr);
    StartAndWaitForOffers();
    // The pack was bought, so its place stays empty for the rest of its time.
    EXPECT_EQ(OpenOffer(), "");
    ASSERT_TRUE(RunUntil([&] { return OpenOffer() == "meme_pack"; }));
    // The next pack comes 30 seconds after the planned end of the first, not after its purchase.
    EXPECT_NEAR(Now(), end + 30, 0.1);
    EXPECT_EQ(Offers().MemesPackViewIndex(), 0);
    // Having been bought once does not take the pack out of the rotation.
    EXPECT_TRUE(RunUntil([&] { return OpenOffer() == "holy_water_pack"; }));
}

TEST_F(ShopTest, TheNoAdsSaleWaitsForItsLaunchAndGoesOnAcrossARestart) {
    game.Shop.NoAdsSaleFromSession = 2;
    game.Shop.SaleDurationSeconds = 30;
    StartAndWaitForOffers();
    EXPECT_FALSE(Offers().IsNoAdsOfferOnSale());
    StartAndWaitForOffers();
    StartAndWaitForOffers();
    // The sale opens in the second session as its 10.1 seconds of waiting end. The third session
    // spends about ten of the 30 seconds, which leaves 20.
    EXPECT_NEAR(Offers().NoAdsOfferSaleTimeLeftSec(), 20, 0.5);

    std::vector<bool> announced;
    const auto listening = Offers().NoAdsSaleStateChanged.Subscribe([&](bool open) { announced.push_back(open); });
    RunFor(25);
    // Listening began with the sale open, so its end is the one change heard.
    EXPECT_THAT(announced, ElementsAre(false));
}

TEST_F(ShopTest, EquippedShieldsAddUpAndSitInOneSocketEach) {
    game.Shields.Shields = {{"a", 1, Effect::EventRewardsFactor, 1.25f}, {"b", 1, Effect::EventRewardsFactor, 1.5f}};
    game.Shop.ShieldSocketsUnlockPrices = {0, 100};
    Start();
    EXPECT_EQ(Shields().CurrentBonusValue(Effect::EventRewardsFactor, 7), 7);
    // Socket 0 costs nothing and is open already, socket 2 has no price in the list, and socket 1
    // is still locked.
    EXPECT_FALSE(Shields().UnlockSocket(0) || Shields().UnlockSocket(2) || Shields().IsSocketUnlocked(1));
    EXPECT_TRUE(Shields().UnlockSocket(1));
    Shields().SetEquippedShieldId("a", 0);
    Shields().SetEquippedShieldId("b", 2);
    // Putting "a" into socket 1 takes it out of socket 0, so a shield cannot count twice.
    Shields().SetEquippedShieldId("a", 1);

    Start();
    EXPECT_EQ(Shields().GetEquippedShieldId(0), "");
    EXPECT_EQ(Shields().EquippedShieldsCount(), 2);
    // Only the parts above one are added: 1 + 0.25 + 0.5 = 1.75. With nothing equipped the
    // caller's default came back instead.
    EXPECT_EQ(Shields().CurrentBonusValue(Effect::EventRewardsFactor), 1.75f);
}

TEST_F(ShopTest, PrizeShieldsComeFromTheLowestLockedTiersBestFirst) {
    using Prizes = std::pair<std::string, std::string>;
    game.Shields.Shields = {{"rare", 4}, {"plain", 1}, {"fine", 2}};
    Start();
    // The two lowest tiers among the locked shields are 1 and 2, and the better shield is named
    // first.
    EXPECT_EQ(Shields().GetTwoRandomLockedShieldIds(), Prizes("fine", "plain"));
    EXPECT_EQ(Shields().GetRandomLockedShieldId(true), "fine");
    Shields().UnlockShield("plain");
    // With "plain" unlocked the second place stays empty; "rare" from tier 4 is not moved up to
    // fill it.
    EXPECT_EQ(Shields().GetTwoRandomLockedShieldIds(), Prizes("fine", ""));
    EXPECT_EQ(Shields().GetRandomLockedShieldId(true), "");
    Shields().UnlockShield("fine");
    Shields().UnlockShield("rare");
    // Once nothing is locked both names are empty, which callers must be ready for.
    EXPECT_EQ(Shields().GetTwoRandomLockedShieldIds(), Prizes());
}

}  // namespace
}  // namespace tarvelon
