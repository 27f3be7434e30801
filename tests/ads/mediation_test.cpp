/*
 * Tests how units are loaded, retried and given up, and how a rewarded watch is answered, with the
 * fake service on a test engine. Launch restarts the engine, binds the fake and initializes the
 * mediation; calling it again plays a further session, with the stored session counts carried
 * over. The request times kept by the fake reveal the retry schedule, and Watch gathers the
 * results in answers.
 */
#include "ads/mediation.h"

#include <gmock/gmock.h>

#include "ads/ads.h"
#include "fake_mediation.h"
#include "support/start_services.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Mediation : testing::Test, TestEngine {
    void Launch(bool withInterstitials = false) {
        RestartEngine();
        service.Launch(Ports());
        StartOutsideServices();
        mediation::instance().initialize(withInterstitials);
        // Time enough for the first loads to be answered, but short of the first retry after 2
        // seconds.
        RunFor(1.5);
    }

    /// Whole seconds between a unit's first requests.
    std::vector<int> Gaps(const std::string& unit, std::size_t most) {
        const std::vector<double>& times = service.requestTimes[unit];
        std::vector<int> gaps;
        for (std::size_t i = 1; i < times.size() && i <= most; ++i) {
            // Cut to whole seconds, since a retry comes a little after it is due: 2.25 counts as
            // 2.
            gaps.push_back(static_cast<int>(times[i] - times[i - 1]));
        }
        return gaps;
    }

    void Watch() {
        ads::instance().watch_rewarded([this](bool paid) { answers.push_back(paid); });
    }

    FakeMediation service;
    std::vector<bool> answers;
};

TEST_F(Mediation, AHighCpmUnitThatNeverFillsIsAskedLessWithEveryLaunch) {
    service.neverFills = {"rewarded", "rewarded+"};
    // Each launch starts with a gap one second longer and doubles it, so the second goes 3, 6, 12
    // up to 96. The first levels off at 64. The next three stop after seven requests, which make
    // six gaps, and the fifth does not ask at all.
    const struct {
        std::size_t requests;
        std::vector<int> gaps;
    } launches[] = {{99, {2, 4, 8, 16, 32, 64, 64}},
                    {7, {3, 6, 12, 24, 48, 96}},
                    {7, {4, 8, 16, 32, 64, 128}},
                    {7, {5, 10, 20, 40, 80, 160}},
                    {0, {}}};
    for (const auto& [requests, gaps] : launches) {
        Launch();
        RunFor(7000, 0.25);
        EXPECT_EQ(service.requestTimes["rewarded+"].size(), requests);
        EXPECT_EQ(Gaps("rewarded+", 7), gaps);
        // The plain unit keeps the same schedule in every launch, although it never fills either.
        EXPECT_THAT(Gaps("rewarded", 7), ElementsAre(2, 4, 8, 16, 32, 64, 64));
        EXPECT_THAT(service.requestTimes["inter"], IsEmpty());
    }
}

TEST_F(Mediation, AFillKeepsAHighCpmUnitForGood) {
    // The count of the fourth launch in the test above, the last that still asks.
    preferences.flushed = {{"applovin_ads_sessions_count_rewarded", 4}};
    Launch();
    // Set only after a launch in which the unit filled. Without that fill the count would go on to
    // 5 and the second launch below would not ask.
    service.neverFills = {"rewarded+"};
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        RunFor(1000, 0.25);
        EXPECT_EQ(service.requestTimes["rewarded+"].size(), 7);
    }
}

TEST_F(Mediation, InTriggerModeOnlyATriggerAsksAgain) {
    outside.remoteConfig.values = {{"ad_hcpm_use_triggers", "true"}};
    service.neverFills = {"inter", "inter+"};
    Launch(true);
    mediation::instance().load_non_ready_ad_on_trigger(false, true, 30);
    // Outside trigger mode the gaps of 2, 4, 8 and 16 seconds would all fit into this minute.
    RunFor(60);
    EXPECT_EQ(service.requestTimes["inter"].size(), 1);
    for (int trigger = 0; trigger < 15; ++trigger) {
        mediation::instance().load_non_ready_ad_on_trigger(false, true, 30);
        Step();
    }
    // Each trigger asks the plain unit once more, 1 + 15 = 16, while the high-cpm unit stops at 10
    // and its session count moves on to 2.
    EXPECT_EQ(service.requestTimes["inter"].size(), 16);
    EXPECT_EQ(service.requestTimes["inter+"].size(), 10);
    EXPECT_EQ(preferences.GetInt("applovin_ads_sessions_count_interstitials"), 2);
}

TEST_F(Mediation, AnImpressionIsReportedToAnalyticsAndAttribution) {
    outside.remoteConfig.values = {{"send_ad_network_name_event", "true"}};
    Launch();
    // "ho" in the second list does not select its entry. The other two both fit "House", whatever
    // the case of the letters, and the earlier one wins.
    developer_constants::instance().ad_network_events = {
        {{}, {"ho"}, "wrong"}, {{"hou"}, {}, "by_house"}, {{"h"}, {}, "late"}};
    service.On(AdFormat::Rewarded).RevenuePaid.Raise({"House", "rewarded", "REWARDED", 0.02});
    Step();
    EXPECT_THAT(outside.analytics.names, ElementsAre("RevenueAdv", "RevenueAll", "ad_impression", "by_house"));
    EXPECT_THAT(outside.attribution.revenues, ElementsAre(testing::Field(&AdRevenue::Placement, "rewarded")));
}

TEST_F(Mediation, ARewardedWatchAnswersOnceHoweverItEnds) {
    // The second case pays although the reward comes 1.2 seconds after the close, so a close alone
    // must not settle the answer at once.
    const struct {
        std::function<void()> end;
        bool paid;
        const char* event;
    } cases[] = {
        {[&] { service.Reward(), service.Hide(); }, true, "applovin_rewarded_end"},
        {[&] { service.Hide(), RunFor(1.2), service.Reward(); }, true, "close_before_reward_3"},
        {[&] { service.Hide(); }, false, "close_before_reward_false"},
        {[&] { service.FailDisplay(); }, false, "ad_finished_without_reward"},
    };
    Launch();
    for (const auto& [end, paid, event] : cases) {
        Watch();
        Step();
        // A show uses the unit up, so from the second case on this also proves that it has been
        // loaded again.
        EXPECT_EQ(service.shown.back(), "rewarded+");
        EXPECT_TRUE(device.keepAwake && ads::instance().is_watching());
        end();
        // Long enough for a watch that was closed without a reward to stop waiting for one.
        RunFor(6);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(paid)) << event;
        EXPECT_THAT(std::exchange(outside.analytics.names, {}), Contains(event));
        EXPECT_FALSE(device.keepAwake || ads::instance().is_watching());
    }
}

TEST_F(Mediation, AWatchWaitsForTheNetworkAndOnlyTheLatestIsAnswered) {
    device.isOnline = false;
    Launch();
    // The replaced callback is dropped without a call, not even with false.
    ads::instance().watch_rewarded([](bool) { FAIL() << "This watch was replaced"; });
    Watch();
    // Being offline neither shows anything nor ends the watch; it goes on once the network is
    // back.
    RunFor(30);
    EXPECT_THAT(service.shown, IsEmpty());
    device.isOnline = true;
    RunFor(1.5);
    // The reward alone brings the answer here, as the advertisement is never closed.
    service.Reward();
    Step();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Mediation, AWatchThatFindsNoReadyUnitAnswersFalseAfterTheCall) {
    Launch();
    // Removes the fills after they were reported, so the watch meets units that are no longer
    // ready.
    service.ready.clear();
    Watch();
    // The answer must not come from inside the call, so a caller can finish its own work first.
    EXPECT_THAT(answers, IsEmpty());
    RunFor(10);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(device.keepAwake);
}

TEST_F(Mediation, ARunThatEndsInMidWatchLetsTheScreenSleep) {
    Launch();
    Watch();
    ASSERT_TRUE(device.keepAwake);
    // No ending was raised, so the restart itself has to release the screen.
    RestartEngine();
    EXPECT_FALSE(device.keepAwake);
}

TEST_F(Mediation, AWatchWithATimeOutGivesUpEvenWhileTimeStandsStill) {
    const auto watch = [this] {
        ads::instance().watch_rewarded_async([this](bool paid) { answers.push_back(paid); }, 2);
    };
    Launch();
    watch();
    // This watch is paid within its 2 seconds, and the checks below show that its limit adds no
    // late answer.
    service.Reward(), service.Hide();
    device.isOnline = false;
    RunFor(1.5);

    // The limit has to run on a clock that the scale does not stop: 1.9 seconds are still short of
    // 2, and 0.2 more pass it.
    engine::Loop().SetTimeScale(0);
    watch();
    RunFor(1.9);
    EXPECT_THAT(answers, ElementsAre(true));
    RunFor(0.2);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Mediation, ClearingTheHistoryGivesAnAbandonedUnitAnotherChance) {
    preferences.flushed = {{"applovin_ads_sessions_count_rewarded", 5}};
    Launch();
    EXPECT_THAT(service.requestTimes["rewarded+"], IsEmpty());
    // Works within the call: the stored count is gone and the unit is requested before another
    // frame runs.
    mediation::instance().clear(true);
    EXPECT_FALSE(preferences.flushed.contains("applovin_ads_sessions_count_rewarded"));
    EXPECT_EQ(service.requestTimes["rewarded+"].size(), 1);
}

}  // namespace
}  // namespace tarvelon
