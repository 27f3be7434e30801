/*
 * Tests the world bonuses service by running the game in simulated time and comparing waits,
 * payouts and balances. The Bonuses fixture narrows the random ranges to single values, so that
 * the expected numbers can be worked out by hand. A test adjusts the content, calls Start, lets
 * time pass with the helpers and then acts on the service. Calling Start again within a test
 * begins another run. Collectables builds on the same fixture and gives world 0 a small collection
 * of its own.
 */
#include "core/bonuses/i_world_bonuses_service.h"
#include "core/shields/i_shields_service.h"
#include "core_fixture.h"

namespace tarvelon {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr FloatRange Exactly(float value) {
    return {value, value};
}

/// Every offer opens after 10 seconds, or after 30 when the last was taken. A donate comes every 20 seconds.
struct Bonuses : CoreFixture {
    Bonuses() {
        game.CutScenes = {};
        auto& tuning = game.Game;
        tuning.PresentAppearPeriodRange = tuning.ADIncomeAppearPeriodRange = tuning.ADGoldAppearPeriodRange =
            tuning.ADBoosterAppearPeriodRange = tuning.PrayerAppearPeriodRange = Exactly(10);
        // This delay comes on top of the period above, so an offer that was taken returns after 20
        // + 10 = 30 seconds.
        tuning.PresentAcceptDelayRange = tuning.ADIncomeAcceptDelayRange = tuning.ADGoldAcceptDelayRange =
            tuning.ADBoosterAcceptDelayRange = tuning.PrayerAcceptDelayRange = Exactly(20);
        // World 0 earns 3 prayers a second at the start, so 50 seconds of income are the 150 that
        // many tests expect.
        tuning.PresentIncomeFromIncomePerSecondFactorRange = tuning.ADIncomeFromIncomePerSecondFactorRange =
            tuning.QuickTimeBasedIncomePerSecondFactorRange = Exactly(50);
        // The tests expect exactly 5 gold, so the upper end must stay out of the draw.
        tuning.ADGoldForADBonusRange = {5, 6};
        tuning.QuickTimeDonateAppearPeriodRange = Exactly(20);
        tuning.QuickTimeDonateDurationRange = Exactly(5);
        // A donate that carries a booster pays no prayers, so boosters stay out unless a test asks
        // for them.
        tuning.QuickTimeBoosterSpawnProbability = 0;
        // "later" needs chapter 1, so in chapter 0 the turn goes from "a" to "b" and back to "a".
        tuning.PrayerBoosts = {Prayer("a", 0), Prayer("later", 1), Prayer("b", 0)};
    }

    static TarvelonGameModel::PrayerBoostInfo Prayer(std::string id, int chapter) {
        return {.EffectId = std::move(id),
                .BaseDuration = 30,
                .IncomeFactor = 2,
                .MainWorldAvailableChapterIds = {chapter},
                .AvailableWorldIds = {0}};
    }

    IWorldBonusesService& Service() { return Get<IWorldBonusesService>(); }

    // Fails the test if the condition does not come true in time. Rounding removes the fraction of
    // a second that the size of the steps adds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = engine::Time();
        EXPECT_TRUE(RunUntil(condition));
        return std::round(engine::Time() - start);
    }

    double SecondsToNextDonate() {
        // The flag starts as false, so a donate that is already running does not count and the
        // wait goes on to the next one.
        bool hasStarted = false;
        const auto started =
            Service().QuickTimeDonateStarted.Subscribe([&](float, auto&, auto&) { hasStarted = true; });
        return SecondsUntil([&] { return hasStarted; });
    }

    /// The prayers that `action` pays.
    double Paid(const std::function<void()>& action) {
        // The action must not let time pass, or the income of those seconds would be counted as
        // well.
        const double before = World().CurrentIncome();
        action();
        return std::round(World().CurrentIncome() - before);
    }

    /// Buys a level that is worth a half.
    void Buy(PermanentUpgrade kind) {
        // The shop must have an upgrade of this kind, since the result of find is followed
        // unchecked. Two calls for one kind add 0.5 + 0.5.
        auto& upgrade = *std::ranges::find(game.Shop.PermanentUpgrades, kind, &PermanentUpgradeInfo::UpgradeType);
        upgrade.ValuePerLevel = 0.5f;
        Game().IncreasePermanentUpgradeLevel(upgrade.Id);
    }

    void Equip(ShieldsModel::ShieldEffect effect, float value) {
        // Replaces the whole list, so for the rest of the test this is the only shield.
        game.Shields.Shields = {{.ShieldId = "shield", .Effect = effect, .EffectValue = value}};
        Get<IShieldsService>().SetEquippedShieldId("shield", 0);
    }
};

TEST_F(Bonuses, AGatheredOfferPaysOnceAndComesBackLaterThanARefusedOne) {
    using S = IWorldBonusesService;
    // Each row holds member pointers and not bound calls, so that it can be applied to the service
    // of its own run. `refuse` is null for the present, which is only ever gathered here.
    const struct {
        bool (S::*isOpen)() const;
        std::function<bool(S&)> gather;
        void (S::*refuse)();
        RewardInfo reward;
        std::string placement;
    } offers[] = {
        {&S::IsPresetBonusAvailable,
         [](S& s) { return s.GatherPresentBonus(false); },
         nullptr,
         {Reward::InGameCurrency, 150},
         "present"},
        {&S::IsPresetBonusAvailable,
         [](S& s) { return s.GatherPresentBonus(true); },
         nullptr,
         {Reward::InGameCurrency, 300},
         "present_ad"},
        {&S::IsAdIncomeBonusAvailable,
         &S::GatherADIncomeBonus,
         &S::RefuseADIncomeBonus,
         {Reward::InGameCurrency, 150},
         "ad"},
        {&S::IsAdGoldBonusAvailable, &S::GatherADGoldBonus, &S::RefuseADGoldBonus, {Reward::Gold, 5}, "ad"},
        {&S::IsAdBoosterBonusAvailable,
         [](S& s) {
             return s.GatherADBoosterBonus({Reward::Booster, 2, "x"});
         },
         &S::RefuseADBoosterBonus,
         {Reward::Booster, 2, "x"},
         "ad"},
    };
    for (const auto& offer : offers) {
        // Each row gets its own run, so that its first wait is counted from the start.
        Start();
        std::vector<std::pair<RewardInfo, std::string>> paid;
        const auto gathered = Service().RewardGathered.Subscribe(
            [&](auto& reward, auto& placement, auto&) { paid.emplace_back(reward, placement); });
        const auto isOpen = [&] { return (Service().*offer.isOpen)(); };

        EXPECT_EQ(SecondsUntil(isOpen), 10);
        EXPECT_TRUE(offer.gather(Service()));
        // Taking an offer closes it, so a second try in the same moment must fail, and the list
        // below must still hold one payment.
        EXPECT_FALSE(offer.gather(Service()));
        EXPECT_THAT(paid, ElementsAre(std::pair(offer.reward, offer.placement)));
        EXPECT_EQ(SecondsUntil(isOpen), 30);
        if (offer.refuse) {
            (Service().*offer.refuse)();
            // Refused, the offer skips the extra 20 seconds and waits only for its period of 10.
            EXPECT_EQ(SecondsUntil(isOpen), 10);
        }
    }
}

TEST_F(Bonuses, TheWheelCanBeSwitchedOffRemotely) {
    services.remoteConfig.values["AllowBoostersForAD"] = "false";
    Start();
    RunFor(15);
    // The gold offer has the same period of 10 seconds and shows that 15 were enough for the wheel
    // to open too.
    EXPECT_TRUE(Service().IsAdGoldBonusAvailable());
    EXPECT_FALSE(Service().IsAdBoosterBonusAvailable());
}

TEST_F(Bonuses, NothingOpensWhileThePlayerCannotInteract) {
    Start();
    State().CanInteract = false;
    RunFor(60);
    EXPECT_FALSE(Service().IsPresetBonusAvailable());

    State().CanInteract = true;
    // A single step is enough because the waiting time went on during the 60 seconds and only the
    // opening was held back.
    Step();
    EXPECT_TRUE(Service().IsPresetBonusAvailable());
    // A donate lasts 5 seconds and the next comes 20 after it, so one must have started in the
    // step just made.
    EXPECT_EQ(SecondsToNextDonate(), 25);
}

TEST_F(Bonuses, AnotherWorldRevaluesThePresentAndWithdrawsThePrayer) {
    Start();
    // One second more than the period, so that the present and the prayer are both open before the
    // world changes.
    RunFor(11);
    Game().SwitchToWorld(1);
    State().CanInteract = false;
    Game().SetIsProcessingPaused(false);
    Step();

    // 250 is 50 seconds at 5 prayers a second, where world 0 gave 150. The open present therefore
    // follows the income of the new world.
    EXPECT_EQ(Service().PresentBonusValue(), 250);
    EXPECT_FALSE(Service().IsPrayersBonusAvailable());
}

TEST_F(Bonuses, PermanentUpgradesRaiseWhatIsOnOfferAndWhatComesAfterARestart) {
    Start();
    RunFor(11);
    const double angel = Service().AngelGuardianRewardValue();
    // PresentValue stands twice on purpose, to show that levels add up: 150 * (1 + 0.5 + 0.5) =
    // 300, where multiplying 1.5 by 1.5 would give 337.5.
    for (const auto kind : {PermanentUpgrade::PresentValue, PermanentUpgrade::PresentValue,
                            PermanentUpgrade::IncomeForAdsValue, PermanentUpgrade::HollyPrayersDuration,
                            PermanentUpgrade::HollyPrayersFactor, PermanentUpgrade::AngelGuardianValue}) {
        Buy(kind);
    }
    EXPECT_NEAR(Service().AngelGuardianRewardValue(), angel * 1.5, 0.01);
    // The first pass looks at offers that were open when the upgrades were bought, the second at
    // those made after a restart. One level each turns 150 into 225, 30 seconds into 45 and a
    // factor of 2 into 3.
    for (int run = 0; run < 2; ++run) {
        EXPECT_NEAR(Service().PresentBonusValue(), 300, 0.01);
        EXPECT_NEAR(Service().ADIncomeBonusValue(), 225, 0.01);
        EXPECT_EQ(Service().PrayersBonusDuration(), 45);
        EXPECT_EQ(Service().PrayersBonusIncomeFactor(), 3);
        Start();
        RunFor(11);
    }
}

TEST_F(Bonuses, RewardsReachTheirBalancesAndAreReportedOnlyWithAPlacement) {
    Start();
    services.attribution.events.clear();
    const RewardSet set{
        {{Reward::Gold, 7.9}, {Reward::Booster, 2, "x"}, {Reward::InGameCurrency, 40}, {Reward::Chest, 1}}};

    // Only the InGameCurrency part of the set changes the prayers, so 40 is the whole difference.
    EXPECT_EQ(Paid([&] { Service().ApplyRewards(set, false, "", "", ""); }), 40);
    EXPECT_THAT(services.attribution.events, IsEmpty());
    Shop().RewardAcquired.Raise(set, "offer");
    // The set has now been paid twice. Gold of 7.9 counts as 7 each time, which makes 14, and 2
    // boosters twice make 4. The prayers and the chest add no events of their own.
    EXPECT_THAT(services.attribution.events,
                ElementsAre(AllOf(HasSubstr("inapp"), HasSubstr("scrolls_balance=14")), HasSubstr("balance=4")));

    Service().ApplyReward({Reward::Shield, 1, game.Shields.Shields[0].ShieldId}, false, "", "", "");
    EXPECT_TRUE(Get<IShieldsService>().IsShieldUnlocked(game.Shields.Shields[0].ShieldId));
}

TEST_F(Bonuses, AnUnsoundRewardDoesNoHarm) {
    Start();
    const double nan = std::nan("");
    // Neither NaN nor a negative amount may change a balance. NaN matters most, as every later sum
    // with it would be NaN too.
    EXPECT_EQ(Paid([&] {
                  Service().ApplyRewards({{{Reward::Gold, nan}, {Reward::Gold, -5}, {Reward::InGameCurrency, nan}}},
                                         false, "", "", "");
              }),
              0);
    EXPECT_EQ(Shop().Wallet().CurrentGold(), 0);

    Service().ApplyReward({Reward::Gold, 1e300}, false, "", "", "");
    // An amount beyond the range of int must stop at the largest int, since converting it directly
    // is undefined.
    EXPECT_EQ(Shop().Wallet().CurrentGold(), INT_MAX);
    EXPECT_FALSE(Service().ApplyReward(RewardInfo::Empty, false, "", "", ""));
    EXPECT_FALSE(Service().ApplyReward({Reward::Booster, 1}, true, "", "", ""));
    // Exactly one error: the empty reward is turned down silently, and so were the odd amounts
    // above.
    EXPECT_THAT(errors, ElementsAre("Cannot add booster with empty item id!"));
}

TEST_F(Bonuses, HolinessLevelsAndChaptersPayOnceAndOnlyWhenReached) {
    Start();
    Equip(ShieldsModel::ShieldEffect::HolinessRewardsCount, 2);
    // Nothing has been reached yet, so both must refuse, and these early tries must not use up the
    // rewards below.
    EXPECT_FALSE(Service().GatherCharacterReward(1));
    EXPECT_FALSE(Service().GatherRewardForFinishingChapter(0));

    SetLevels({{"well", 4}, {"lamp", 3}, {"robe", 2}});
    // The numbers run from below the first to beyond what these levels reach. Only holiness level
    // 1 and chapter 0 may pay, and each only on its first try.
    for (int number = -1; number <= 3; ++number) {
        for (const bool isFirstTry : {true, false}) {
            EXPECT_EQ(Service().GatherCharacterReward(number), number == 1 && isFirstTry);
            EXPECT_EQ(Service().GatherRewardForFinishingChapter(number), number == 0 && isFirstTry);
        }
    }
    // The shield doubles the 5 gold of the holiness level, while the 10 for the chapter stay as
    // they are.
    EXPECT_EQ(Shop().Wallet().CurrentGold(), 2 * 5 + 10);
}

TEST_F(Bonuses, APlainDonatePaysAndUpgradesAndShieldsBringTheNextSooner) {
    game.Game.QuickTimeDonateAppearPeriodMin = 8;
    Start();
    EXPECT_EQ(SecondsToNextDonate(), 20);
    // The first donate was left to run out, so its 5 seconds come before the next wait of 20.
    EXPECT_EQ(SecondsToNextDonate(), 25);

    Buy(PermanentUpgrade::QuickTimeBonusValue);
    Equip(ShieldsModel::ShieldEffect::CollectablesDropFrequency, 2);
    // The upgrade was bought while the donate was already running and still counts: 150 * 1.5 =
    // 225.
    EXPECT_EQ(Paid([&] { Service().GatherQuickTimeDonate({}); }), 225);
    // A gathered donate ends at once, so no 5 seconds are added, and the shield's 2 halves the
    // wait of 20.
    EXPECT_EQ(SecondsToNextDonate(), 10);

    Buy(PermanentUpgrade::QuickTimeFrequency);
    Service().GatherQuickTimeDonate({});
    // 8 is the lower limit set at the top of the test.
    EXPECT_EQ(SecondsToNextDonate(), 8);
}

TEST_F(Bonuses, ADonateCarriesABoosterOnlyInsideItsWindow) {
    game.Game.QuickTimeBoosterSpawnProbability = 1;
    game.Game.QuickTimeBoosterStartTimeout = game.Game.QuickTimeBoosterAppearMinTimeout = Exactly(30);
    Start();
    std::vector<double> paid;
    for (int donate = 0; donate < 4; ++donate) {
        SecondsToNextDonate();
        paid.push_back(Service().GatherQuickTimeDonate({}));
    }
    // Gathered at once, the donates come about 20, 40, 60 and 80 seconds after the start. The
    // first is too early for the timeout of 30. The second carries the booster and so pays no
    // prayers, and the next two are plain again.
    EXPECT_THAT(paid, ElementsAre(150, 0, 150, 150));
}

struct Collectables : Bonuses {
    Collectables() {
        // The acorn may drop in chapters 0 and 1, the shell in 1 and 2. There are three thresholds
        // but only two reward templates, so the second must also serve the third goal. A
        // probability of 1 puts a collectable into a donate whenever one is available.
        model = FromJson<CollectablesSetsModel>(R"({
            "Presets": [{"Id": "acorn", "ChapterIndexMax": 1}, {"Id": "shell", "UnlockChapterIndex": 1, "ChapterIndexMax": 2}],
            "GoalThresholds": [3, 8, 15], "CollectableSpawnProbability": 1, "ProbabilityWeightsByChapterGap": [3, 1],
            "RewardsByRewardIndex": [
                {"AvailableRewardTypes": [{"RewardType": "Gold", "ValueRange": {"Min": 1, "Max": 1}}]},
                {"AvailableRewardTypes": [{"RewardType": "Gold", "ValueRange": {"Min": 10, "Max": 10}}]}]})");
    }

    // Being a member, it is bound before the constructor's body runs, which can therefore assign
    // through it straight into world 0.
    std::optional<CollectablesSetsModel>& model = game.Worlds.WorldModels[0].Collectables;
};

TEST_F(Collectables, RewardsAreTakenInOrderAndTheLastTemplateServesTheRest) {
    Start();
    SecondsToNextDonate();
    // The donate carries an acorn in place of prayers, so it pays 0 and the count below is 1.
    EXPECT_EQ(Service().GatherQuickTimeDonate({}), 0);
    EXPECT_EQ(Service().GetCollectionStatus("acorn"), (CollectionStatus{0, 3, 1, false}));
    EXPECT_EQ(Service().GatherCollectionReward("shell"), RewardInfo::Empty);
    EXPECT_EQ(Service().GetCollectionStatus("unknown").Progress(), 0);

    State().GetCollectableState("acorn")->GatheredCount = 20;
    // 20 acorns are past all three goals at once, yet each status shows the count only up to its
    // own goal: 3, then 8, then 15. Gathering one reward moves the status on to the next goal.
    for (const CollectionStatus status : {CollectionStatus{0, 3, 3, true}, {3, 8, 8, true}, {8, 15, 15, true}}) {
        EXPECT_EQ(Service().GetCollectionStatus("acorn"), status);
        EXPECT_TRUE(Service().HasNotGatheredCollectionRewards());
        Service().GatherCollectionReward("acorn");
    }
    EXPECT_TRUE(Service().GetCollectionStatus("acorn").IsMaxed());
    EXPECT_FALSE(Service().HasNotGatheredCollectionRewards());
    // The first template pays 1 and the second pays 10 twice: 1 + 10 + 10 = 21.
    EXPECT_EQ(Shop().Wallet().CurrentGold(), 21);
}

TEST_F(Collectables, OnlyThoseStillWantedInTheChapterDropAndNewerOnesMoreOften) {
    const struct {
        int chapter, count, rewardIndex, available;
        // In chapter 1 the acorn is one chapter old and weighs 1, the new shell weighs 3, so
        // acorns make up 1 / (1 + 3) = 0.25. In chapter 2 the acorn is past its last chapter. With
        // 4 gathered it has met its goal of 3 and drops again only once reward 0 is taken. At 15
        // with reward 2 taken, nothing is left to collect.
        double acornShare;
    } cases[] = {{0, 1, -1, 1, 1}, {1, 1, -1, 2, 0.25}, {2, 1, -1, 1, 0},
                 {0, 4, -1, 0, 0}, {0, 4, 0, 1, 1},     {0, 15, 2, 0, 0}};
    // For a share of 0.25 the standard deviation over 4000 draws is about 0.007, so the tolerance
    // of 0.03 is more than four of them and chance rarely breaks the test.
    constexpr int Draws = 4000;
    for (const auto& [chapter, count, rewardIndex, available, acornShare] : cases) {
        // Starts at a value that no case expects, so a count that was not written would show.
        int candidates = -1;
        double acorns = 0;
        for (int i = 0; i < Draws; ++i) {
            acorns +=
                model->GetRandomAvailableCollectableId(chapter, {{"acorn", count, rewardIndex}}, candidates) == "acorn";
        }
        EXPECT_EQ(candidates, available);
        EXPECT_NEAR(acorns / Draws, acornShare, 0.03);
    }
}

TEST_F(Bonuses, PrayersComeInTurnAndOnlyTheFirstOfEachIsFree) {
    Start();
    const auto isOffered = [&] { return Service().IsPrayersBonusAvailable(); };
    EXPECT_EQ(SecondsUntil(isOffered), 10);
    EXPECT_TRUE(Service().IsPrayersBonusFree());
    EXPECT_TRUE(Service().ActivatePrayersBonus(true));
    Step();
    EXPECT_EQ(World().IncomePerSecond(), 12);

    // The prayer runs for 30 seconds, and the usual 20 + 10 after a taken offer begin only when it
    // ends.
    EXPECT_EQ(SecondsUntil(isOffered), 30 + 30);
    EXPECT_EQ(Service().CurrentPrayersBonusId(), "b");
    EXPECT_TRUE(Service().RejectPrayersBonus());
    EXPECT_EQ(SecondsUntil(isOffered), 10);
    // After "b" the turn comes back to "a", whose free use is spent.
    EXPECT_EQ(Service().CurrentPrayersBonusId(), "a");
    EXPECT_FALSE(Service().IsPrayersBonusFree());

    EXPECT_TRUE(Service().ActivatePrayersBonus(false));
    World().SaveProgress(true);
    Start();
    SecondsUntil(isOffered);
    // The prayer was saved with its 30 seconds hardly begun and the new offer opens after 10, so
    // the two overlap. The refused try must leave the offer open.
    EXPECT_FALSE(Service().ActivatePrayersBonus(false)) << "the last run's prayer is still running";
    EXPECT_TRUE(isOffered());
}

TEST_F(Bonuses, AWorldWithoutPrayersDoesNotEndTheOffers) {
    Start();
    Visit(1);
    // Longer than the period of 10 seconds, so at least one offer falls due while the world has no
    // prayer to fill it.
    RunFor(35);
    EXPECT_FALSE(Service().IsPrayersBonusAvailable());
    Visit(0);
    // An upper bound and not an exact wait, because part of the period may already have passed in
    // the other world.
    EXPECT_LE(SecondsUntil([&] { return Service().IsPrayersBonusAvailable(); }), 10);
}

TEST_F(Bonuses, ARunningBoostIsLengthenedAndKeepsItsEffect) {
    BoosterInfo& booster =
        *std::ranges::find(game.Shop.Boosters, Booster::PassiveIncomeFactor, &BoosterInfo::BoosterType);
    booster.DurationSeconds = 10;
    booster.Value = 3;
    Start();
    Service().AddDoublePassiveIncomeBonus();
    Service().ActivateBooster(booster.Id);
    RunFor(4);

    // Changed between the two activations: the second may add time, but the effect must stay the 3
    // it began with.
    booster.Value = 5;
    Service().AddDoublePassiveIncomeBonus();
    Service().ActivateBooster(booster.Id);
    Step();
    // Two bonuses of 3600 seconds less the 4 that have passed make 7196. In the same way the
    // booster has 10 + 10 - 4 = 16 left.
    EXPECT_NEAR(World().GetBonusDurationLeft(Bonus::DoublePassiveIncome), 7196, 0.1);
    EXPECT_NEAR(World().GetBonusDurationLeft(Bonus::BoosterBonusPassiveIncome), 16, 0.1);
    // The bonuses add up and do not multiply: 1 for the plain income, 1 for the doubling and 3 - 1
    // = 2 for the booster. A value of 5 would have made it 3 * (1 + 1 + 4).
    EXPECT_EQ(World().IncomePerSecond(), 3 * (1 + 1 + 2));
    EXPECT_FALSE(Service().ActivateBooster("unknown"));
}

TEST_F(Bonuses, TheHoldBoostersMultiplyAHoldThatNeverTires) {
    const BoosterInfo& stronger = *game.Shop.GetFirstBoosterInfo(Booster::ActiveIncomeFactor);
    Start();
    Service().ActivateBooster(stronger.Id);
    Service().ActivateBooster(game.Shop.GetFirstBoosterInfo(Booster::UnlimitedEnergy)->Id);
    World().SetActiveState(true);
    RunFor(15);
    EXPECT_EQ(World().CurrentEnergyPercent(), 1);
    // The booster multiplies only the 6 that the hold earns. The passive 3 stay as they are.
    EXPECT_EQ(World().IncomePerSecond(), 3 + 6 * stronger.Value);
}

TEST_F(Bonuses, ATimeWarpPaysAtOnceAndFillsTheAngelWhoPaysOnce) {
    const BoosterInfo& warp = *game.Shop.GetFirstBoosterInfo(Booster::TimeWarp);
    Start();
    std::vector<bool> announced;
    const auto changed =
        Service().AngelGuardianAvailableToGatherChanged.Subscribe([&](bool is) { announced.push_back(is); });
    EXPECT_FALSE(Service().GatherAngelGuardianBonus(false));

    // Emptied first, so that a full energy afterwards can only come from the warp.
    State().ActiveStateEnergyPercent = 0;
    // The whole duration is paid in one go at 3 prayers a second, without time passing.
    EXPECT_EQ(Paid([&] { Service().ActivateBooster(warp.Id); }), 3 * warp.DurationSeconds);
    EXPECT_EQ(World().CurrentEnergyPercent(), 1);
    // The angel's change is announced as time runs, not by the activation itself.
    RunFor(1);
    EXPECT_THAT(announced, ElementsAre(true));
    EXPECT_EQ(Service().AngelGuardianProgressPercent(), 1);

    // A round sum in place of what the warp filled in, so that the doubling by the argument shows
    // exactly.
    State().AngelGuardianReward = 500;
    EXPECT_EQ(Paid([&] { Service().GatherAngelGuardianBonus(true); }), 1000);
    EXPECT_FALSE(Service().GatherAngelGuardianBonus(true));
    // One change to available and one back: the failed second try announces nothing.
    EXPECT_THAT(announced, ElementsAre(true, false));
}

}  // namespace
}  // namespace tarvelon
