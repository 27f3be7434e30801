/*
 * Tests when an interstitial may be shown: after which wait, at which popup's close, and under
 * which remote settings, cut scenes and purchases. Launch begins a new run, while LoadScene only
 * replaces the service within the current one. Ask gathers the results in answers, and the tests
 * end each show through the mediation fake.
 */
#include "ads/ads.h"
#include "ads/ads_service.h"
#include "core/core_fixture.h"
#include "core/remote_settings/i_remote_settings_provider.h"
#include "fake_mediation.h"

namespace tarvelon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A main screen that is open and uncovered at every moment, which leaves the other conditions to
// the tests.
struct Screens : IAdBreaks {
    bool IsMainScreenOpen() const override { return true; }
    bool IsMainScreenHiddenOrInTransition() const override { return false; }
};

/// An install whose source allows an interstitial every 30 seconds.
struct Interstitials : CoreFixture {
    Interstitials() {
        services.attribution.attribution = Attribution{"Web", "spring"};
        // Both entries name the right network, but only the second lists the campaign, so the wait
        // is 30 and not 5.
        remote = {{"EnableInterstitials", "true"},
                  {"InterstitialsAttributionFilter",
                   R"({"sources": [{"network": "Web", "cooldown": 5, "campaigns": ["autumn"]},
                                   {"network": "Web", "cooldown": 30, "campaigns": ["spring"]}]})"}};
    }

    void BindOwnPorts() override { mediation.Launch(Ports()); }

    void Launch() {
        // The old service was built on the previous run's objects, so it goes before the new run
        // starts.
        service.reset();
        Start();
        LoadScene();
    }

    void LoadScene() {
        // The previous service is destroyed before the new one is built, so two never exist side
        // by side.
        service.emplace(Shop(), Get<IRemoteSettingsProvider>(), World(), Cutscenes(), screens);
        service->Initialize();
    }

    /// Gives up after 200.
    double SecondsUntilReady() {
        const double start = engine::Time();
        // A service that does not get ready in time gives about 200 here, and the caller judges
        // that.
        RunUntil([this] { return service->IsAdsReady(); }, 200);
        return engine::Time() - start;
    }

    bool Ask() {
        return service->ShowInterstitial(LocationChangePlacement, [this](bool shown) { answers.push_back(shown); });
    }

    void WatchRewarded() {
        ads::instance().watch_rewarded(nullptr);
        mediation.Reward();
        mediation.Hide();
        Step();
    }

    RemoteValues& remote = services.remoteConfig.values;
    FakeMediation mediation;
    Screens screens;
    std::vector<bool> answers;
    std::optional<AdsService> service;
};

TEST_F(Interstitials, TheCooldownIsTwoMinutesUntilOneHasBeenShownAndThenTheSources) {
    Launch();
    EXPECT_NEAR(SecondsUntilReady(), 120, 3);
    // Watching a rewarded advertisement starts the wait over, before the first interstitial and
    // also after it.
    WatchRewarded();
    EXPECT_NEAR(SecondsUntilReady(), 120, 3);

    EXPECT_TRUE(Ask());
    // Refused because the first is still playing. This false arrives at once, ahead of the true
    // that waits for Hide, hence the order of the answers below.
    EXPECT_FALSE(Ask());
    mediation.Hide();
    Step();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(services.attribution.events,
                Contains("wq52br placement=location-change no_ads=0 adv_type=interstitials"));
    EXPECT_NEAR(SecondsUntilReady(), 30, 2);
    WatchRewarded();
    EXPECT_NEAR(SecondsUntilReady(), 30, 2);

    // The next run must find that one has been shown, or its first wait would be 120 again.
    preferences.Save();
    Launch();
    EXPECT_NEAR(SecondsUntilReady(), 30, 2);
}

TEST_F(Interstitials, OnlyAListedPopupsCloseShowsOne) {
    Launch();
    // An empty placement marks the kinds after which nothing may be shown.
    const std::pair<AdBreak, std::string> cases[] = {{AdBreak::None, ""},
                                                     {AdBreak::Excluded, ""},
                                                     {AdBreak::Window, "close-window"},
                                                     {AdBreak::Popup, "close-popup"}};
    for (const auto& [kind, placement] : cases) {
        // The wait is over before each case, so a refusal comes from the kind of popup.
        SecondsUntilReady();
        screens.PopupClosed.Raise("SomePopup", kind);
        ASSERT_EQ(service->IsAdsPlaying(), !placement.empty());
        if (service->IsAdsPlaying()) {
            mediation.Hide();
            Step();
            EXPECT_THAT(services.attribution.events.back(), HasSubstr(placement));
            // The same popup shows nothing now, because the show just ended has started a new
            // wait.
            screens.PopupClosed.Raise("SomePopup", kind);
            EXPECT_FALSE(service->IsAdsPlaying());
        }
    }
}

TEST_F(Interstitials, NoneIsShownWithoutTheSwitchAndAMatchingFilter) {
    // A copy, since remote refers to the live values, of which each case changes a single key.
    const RemoteValues allowing = remote;
    // The third filter writes the network in lower case and so does not match "Web". An empty
    // filter is no error; only broken JSON reports one.
    const struct {
        const char *key, *value;
        int errorCount;
    } cases[] = {{"EnableInterstitials", "false", 0},
                 {"InterstitialsAttributionFilter", "", 0},
                 {"InterstitialsAttributionFilter", R"({"sources": [{"network": "web", "campaigns": ["spring"]}]})", 0},
                 {"InterstitialsAttributionFilter", "{", 1}};
    for (const auto& [key, value, errorCount] : cases) {
        remote = allowing;
        remote[key] = value;
        Launch();
        SecondsUntilReady();
        EXPECT_FALSE(Ask()) << value;
        // A refusal still answers, with false. Taking the list leaves it empty for the next case.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));
        EXPECT_THAT(errors, Contains(HasSubstr("deserialization failed")).Times(errorCount)) << value;
    }
    EXPECT_EQ(services.attribution.globals["is_int"], "0");
}

TEST_F(Interstitials, NoneIsShownOverACutSceneOrToAPayer) {
    Launch();
    SecondsUntilReady();
    Cutscenes().SetCurrentState(CutSceneState::Loading);
    EXPECT_FALSE(Ask());
    Cutscenes().SetCurrentState(CutSceneState::None);
    // The cut scene no longer blocks, which leaves the purchase as the reason for the next
    // refusal.
    ASSERT_TRUE(service->IsAdsReady());
    Shop().PurchaseInnap("prophecy_1", nullptr);
    EXPECT_FALSE(Ask());
    EXPECT_THAT(mediation.shown, IsEmpty());
}

TEST_F(Interstitials, OneThatFailsToDisplayDoesNotCountAsShownAndBlocksNoOther) {
    Launch();
    SecondsUntilReady();
    Ask();
    mediation.FailDisplay();
    Step();
    EXPECT_THAT(answers, ElementsAre(false));
    // The failed show leaves this key unset, yet the next wait is already 30 and not 120.
    EXPECT_FALSE(preferences.HasKey("c_first_interstitial_ad_shown"));
    EXPECT_NEAR(SecondsUntilReady(), 30, 2);
}

TEST_F(Interstitials, AReloadedSceneStartsNothingTwice) {
    Launch();
    RunFor(20);
    LoadScene();
    // The 20 seconds before the reload still count, which leaves 100 of the 120.
    EXPECT_NEAR(SecondsUntilReady(), 100, 3);
    EXPECT_EQ(mediation.starts, 1);
    screens.PopupClosed.Raise("ShopPopup", AdBreak::Window);
    EXPECT_THAT(mediation.shown, ElementsAre("inter+"));
}

}  // namespace
}  // namespace tarvelon
