/*
 * Runs the services that BindLocalServices puts behind the ports, with a scripted player answering
 * the consent form and the advertisements. A test sets up the settings, the device or the player,
 * and then calls Launch, which restarts the engine and binds the ports, or Boot, which also goes
 * through consent and waits for the backend. Results are read from the return values, the log, the
 * preferences and the files in the scratch folder. The folder and the player outlive a launch, so
 * launching twice in one test stands for two runs of the game.
 */
#include "platform/local/local_services.h"

#include <gmock/gmock.h>

#include "network_fixture.h"
#include "platform/local/i_ad_card.h"
#include "platform/local/i_consent_form.h"
#include "platform/local/journal.h"
#include "services/consent.h"
#include "services/older/application.h"
#include "services/remote_config.h"
#include "services/sign_in.h"
#include "services/social.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "support/start_services.h"

namespace tarvelon {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Agrees or refuses, and watches to the end or not, as the test says.
struct Player : IConsentForm, IAdCard {
    void ShowReport(std::string_view) override {}

    Task<bool> Ask() override {
        ++timesAsked;
        co_return isWilling;
    }
    // The click is raised before the result is returned, so it is heard ahead of the reward. The
    // result tells whether the advertisement was watched to its end.
    Task<bool> Show(AdFormat, double) override {
        Clicked.Raise();
        co_return isWilling;
    }

    bool isWilling = true;
    int timesAsked = 0;
};

struct LocalServices : Network {
    void Launch() {
        RestartEngine();
        // The loop is subscribed to again after the restart; without breathing frames no reply
        // would reach the client.
        breathing = engine::Loop().FrameStarted.Subscribe([this] { Breathe(); });
        Ports().BindInstance<IConsentForm>(player);
        Ports().BindInstance<IAdCard>(player);
        BindLocalServices(Ports(), settings, client, folder.Path());
    }

    // Consent is settled before the outside services start. A failed assertion here leaves only
    // this helper, not the test that called it.
    void Boot() {
        Launch();
        Await(consent::show_form_and_wait());
        StartOutsideServices();
        ASSERT_TRUE(RunUntil(backend::is_initialized));
    }

    std::string Events() const { return ReadFile(folder / "events.jsonl"); }

    ServiceSettings settings;
    Player player;
    ScratchFolder folder;
};

TEST_F(LocalServices, TheConfigurationComesFromAServerOrTheDefaultsStayWithinThreeSeconds) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        // The list is valid JSON but not an object. The deep reply is well formed too, yet its
        // 5000 nested arrays must have it refused as a whole, so even its Group of 2 gives way to
        // the default of 7.
        const std::map<std::string, std::string> bodies = {
            {"/healthy", R"({"Group": 2, "Filter": {"sources": []}})"},
            {"/wrong", "<html>"},
            {"/list", "[2]"},
            {"/deep", R"({"Group": 2, "x":)" + std::string(5000, '[') + std::string(5000, ']') + "}"}};
        response.body = bodies.at(request.path);
    });
    const std::pair<std::string, int> cases[] = {{server.Url("/silent"), 7}, {server.Url("/wrong"), 7},
                                                 {server.Url("/list"), 7},   {server.Url("/deep"), 7},
                                                 {"http://127.0.0.1:1/", 7}, {server.Url("/healthy"), 2}};
    for (const auto& [url, group] : cases) {
        settings.remote_config_url = url;
        Boot();
        EXPECT_EQ(remote_config::get_long_value("Group", 7), group) << url;
        // The three seconds allowed for the server, with 0.2 to spare for the frames around them.
        // The time counts from the restart in Boot, so each case has its own allowance.
        EXPECT_LT(engine::UnscaledTime(), 3.2) << url;
    }
    // The healthy server must stay last in the cases, since this reads what it sent. An object
    // asked for as a string comes back as compact JSON, without the space after the colon.
    EXPECT_EQ(remote_config::get_string_value("Filter"), R"({"sources":[]})");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(LocalServices, TheTimeComesFromTheDeviceUnlessAServerIsSet) {
    const auto ask = [this] {
        Launch();
        // Both runs ask for the same address; only the setting decides whether the device's clock
        // or the server answers. The first run is offline to show that the device needs no network
        // for it.
        return Await(engine::Port<IHttpClient>().Send({.url = TimeServiceUrl})).body;
    };
    device.isOnline = false;
    EXPECT_EQ(ask(), R"({"timestamp":1800000000020})");

    const LoopbackServer server([](auto&, httplib::Response& response) { response.body = R"({"timestamp":5})"; });
    device.isOnline = true;
    settings.time_url = server.Url("/");
    EXPECT_EQ(ask(), R"({"timestamp":5})");
}

TEST_F(LocalServices, AfterARefusalNothingIsRecordedAndNobodyAsksAgain) {
    player.isWilling = false;
    // The second run meets the refusal remembered from the first, so the form is shown once in
    // all. The file must not even be created, which is stricter than its being empty.
    for (int run = 0; run < 2; ++run) {
        Boot();
        mmp::finish_initialize();
        analytics::log_event("hello");
        social::initialize();
        RunFor(1);
    }
    EXPECT_EQ(player.timesAsked, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "events.jsonl"));
}

TEST_F(LocalServices, AttributionHoldsBackOnlyTheFirstRunsEvents) {
    Boot();
    mmp::update_ads_availability(true);
    mmp::on_event_enter(100);
    // In the first run the event waits for finish_initialize and is then written with its
    // parameters as strings, 100 as "100". The second run writes its event without that call.
    EXPECT_THAT(Events(), Not(HasSubstr("wq57bw")));
    mmp::finish_initialize();
    EXPECT_THAT(Events(), HasSubstr(R"("event":"wq57bw","parameters":{"stage":"open","world_id":"100","is_int":"1"})"));

    Boot();
    mmp::on_event_enter(101);
    EXPECT_THAT(Events(), HasSubstr(R"("world_id":"101")"));
}

TEST_F(LocalServices, TheEventRecordsStaySmall) {
    Boot();
    for (int i = 0; i < 100; ++i) {
        // Each name is a tenth of the limit, so a hundred of them offer ten times the limit. The
        // current file and the old one may together keep no more than twice the limit.
        analytics::on_achievement(std::string(Journal::SizeLimit / 10, 'x'));
    }
    EXPECT_LE(Events().size() + ReadFile(folder / "events.jsonl.old").size(), 2 * Journal::SizeLimit);
}

TEST_F(LocalServices, AnAccountOpensOnlyWithItsPasswordWhichIsKeptNowhere) {
    const std::string password = "open-sesame";
    Launch();
    EXPECT_TRUE(Await(sign_in::sign_up_with_email_and_password("ida@home", password)));
    EXPECT_FALSE(Await(sign_in::sign_up_with_email_and_password("ida@home", "another")));
    sign_in::sign_out();

    // A new launch makes the account come from the preferences rather than from memory.
    Launch();
    EXPECT_FALSE(Await(sign_in::sign_in_with_email_and_password("ida@home", "mistaken")));
    EXPECT_EQ(sign_in::get_display_name(), "");
    EXPECT_TRUE(Await(sign_in::sign_in_with_email_and_password("ida@home", password)));
    EXPECT_EQ(sign_in::get_display_name(), "ida");
    EXPECT_TRUE(Await(sign_in::reset_password("ida@home")));
    EXPECT_THAT(preferences.GetString("LocalAccounts"), Not(HasSubstr(password)));
    EXPECT_THAT(logged, Each(Not(HasSubstr(password))));

    EXPECT_TRUE(Await(sign_in::delete_user_account()));
    EXPECT_FALSE(Await(sign_in::reset_password("ida@home")));
    // An account that cannot be stored must not leave the player signed in.
    preferences.refusesWrites = true;
    EXPECT_FALSE(Await(sign_in::sign_in_as_anonymously()));
    EXPECT_FALSE(sign_in::is_signed_in());
}

TEST_F(LocalServices, TheSocialScreensStopGameTimeAndTheTokenStaysOutOfTheLog) {
    Boot();
    social::initialize();
    EXPECT_EQ(Await(social::get_first_name()), "");
    EXPECT_NE(Await(social::login()), "");
    EXPECT_EQ(Await(social::get_first_name()), "Pilgrim");
    EXPECT_THAT(Await(social::load_profile_picture()), HasSubstr("<svg"));
    EXPECT_THAT(logged, Each(Not(HasSubstr(social::get_user_token()))));

    coroutines::instance().execute(social::invite());
    // The invitation stops game time within the call to execute, before a frame has passed, and
    // one frame later time runs again.
    EXPECT_EQ(engine::Loop().TimeScale(), 0);
    Step();
    EXPECT_EQ(engine::Loop().TimeScale(), 1);
    EXPECT_THAT(ReadFile(folder / "outbox.jsonl"), HasSubstr("Come play this great game!"));
}

TEST_F(LocalServices, SocialEventsAreRecordedOnlyOnceTheServiceHasStarted) {
    Boot();
    // Logged before the service has started, this event must be dropped and not merely delayed,
    // which is why its absence is checked after the later events are found.
    social::log_achieved_level("early");
    social::initialize();
    ASSERT_TRUE(RunUntil(social::is_initialized));
    social::log_achieved_level("well");
    social::log_completed_tutorial_event("hold", true);
    social::log_unlocked_achievement_event("saint", false);
    social::set_advertiser_tracking_enabled(false);
    for (const char* recorded : {"activate_app", R"("fb_level":"well")", "fb_mobile_tutorial_completion",
                                 R"("fb_content_id":"saint","fb_success":0)", "advertiser_tracking"}) {
        EXPECT_THAT(Events(), HasSubstr(recorded));
    }
    EXPECT_THAT(Events(), Not(HasSubstr("early")));

    Await(social::login());
    Await(social::GetFriendsPlayingThisGame());
    Await(social::share());
    social::logout();
    EXPECT_THAT(ReadFile(folder / "outbox.jsonl"), HasSubstr("Play this game!"));
    EXPECT_THAT(logged, Each(Not(HasSubstr("No usable reply"))));
    EXPECT_EQ(social::get_user_id(), "");
}

TEST_F(LocalServices, TheSupportMailNamesThePlayerAndIsOneAddress) {
    Launch();
    ASSERT_TRUE(Await(sign_in::sign_in_as_anonymously()));
    const std::string address = tarvelon::application::get_mailus_url();
    // The expression must match the whole address, so a raw space, line break or ampersand in the
    // body would fail it. In the next check %20 is a space and %3A a colon.
    EXPECT_THAT(address, testing::MatchesRegex(R"(mailto:[^?]+\?subject=Tarvelon&body=[-_.%A-Za-z0-9]+)"));
    EXPECT_THAT(address, HasSubstr("Support%20ID%3A%20" + sign_in::get_user_id()));
    EXPECT_FALSE(tarvelon::application::instance().is_need_to_enable_cloud_save());
}

TEST_F(LocalServices, AdvertisementsFillFailAndPayByTheSettingsAndThePlayer) {
    const struct {
        bool fill, failDisplay, watchesToEnd;
        const char* callbacks;
    } cases[] = {{true, false, true, "loaded displayed clicked reward hidden "},
                 {true, false, false, "loaded displayed clicked hidden "},
                 {true, true, true, "loaded failed "},
                 {false, false, true, "empty failed "}};
    for (const auto& [fill, failDisplay, watchesToEnd, callbacks] : cases) {
        settings.ads_fill = fill;
        settings.ads_fail_display = failDisplay;
        player.isWilling = watchesToEnd;
        Launch();
        auto& service = engine::Port<IMediationService>();
        auto& on = service.On(AdFormat::Rewarded);
        std::string heard;
        Subscriptions listening;
        // Only the first pair spells out its type and the others are converted to it, so the seven
        // events must share one type.
        for (const auto& [event, name] : {std::pair{&on.Loaded, "loaded "},
                                          {&on.LoadFailed, "empty "},
                                          {&on.Displayed, "displayed "},
                                          {&on.DisplayFailed, "failed "},
                                          {&on.Clicked, "clicked "},
                                          {&on.RewardReceived, "reward "},
                                          {&on.Hidden, "hidden "}}) {
            // The word is copied because the subscription outlives this pass of the loop.
            listening += event->Subscribe([&heard, word = name](auto&) { heard += word; });
        }
        service.Load(AdFormat::Rewarded, "unit");
        Step();
        // Shown even when nothing was loaded: without a fill, the load reports "empty" and the
        // showing then reports "failed".
        service.Show(AdFormat::Rewarded, "unit");
        Step();
        EXPECT_EQ(heard, callbacks);
    }
}

}  // namespace
}  // namespace tarvelon
