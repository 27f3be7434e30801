/*
 * Checks what the analytics, attribution and remote configuration code sends to the outside
 * services or takes from them. Events pass through free functions into recorders held in outside,
 * where the tests read them as plain strings. The remote configuration test works the other way,
 * planting the server's values before the services start.
 */
#include <gmock/gmock.h>

#include "services/context.h"
#include "services/remote_config.h"
#include "support/start_services.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Reports : testing::Test, TestEngine {};

TEST_F(Reports, EventsWaitForAnalyticsAndKeepTheirOrder) {
    // The dispatcher runs from the beginning but holds the events back. A full second passes
    // without any being sent, and the first step after initialize sends both in the order they
    // were logged, with the tutorial_ prefix added to the step.
    coroutines::instance().execute(analytics::events_dispatcher());
    analytics::log_event("first");
    analytics::on_tutorial_step("second");
    RunFor(1);
    EXPECT_THAT(outside.analytics.names, IsEmpty());
    analytics::initialize();
    Step();
    EXPECT_THAT(outside.analytics.names, ElementsAre("first", "tutorial_second"));
}

TEST_F(Reports, AttributionEventsCarryTheirTokensAndParameters) {
    // Each row pairs a call with the event strings it must produce: a token, then the parameters
    // as name=value. Unlocking chapter 0 reports only its start, whereas unlocking chapter 9 first
    // reports chapter 8 as complete. A fill of 42.5 goes out as 42, and world type 7 goes out as
    // its number. Spending 5 scrolls is sent as a delta of 5 with get_spent=spent, not as a
    // negative amount.
    const struct {
        // A plain function pointer, so the lambdas in the rows cannot capture anything and must
        // spell out their arguments.
        void (*report)();
        // Compared as a whole, so an extra event, a missing one or a different order fails the
        // row. The last row's literal is split in two because a hex escape would otherwise take
        // the digit after it as part of itself.
        std::vector<std::string> events;
    } cases[] = {
        {[] { mmp::on_chapter_unlocked(0, 0); }, {"wq41bg chapter_id=0 world_id=0 world_type=campaign status=start"}},
        {[] { mmp::on_chapter_unlocked(20, 9); },
         {"wq41bg chapter_id=8 world_id=20 world_type=campaign status=complete",
          "wq41bg chapter_id=9 world_id=20 world_type=campaign status=start", "wq40bf"}},
        {[] { mmp::on_main_world_finished(21); }, {"wq42bh world_id=21 world_type=campaign status=complete", "wq55bu"}},
        {[] { mmp::holiness_level_up(1, 0); }, {"wq48bn holiness_level=1 world_id=0", "wq49bo"}},
        {[] { mmp::upgrades_progress(1, 2, WorldType::Extra, 42.5f); },
         {"wq45bk chapter_id=2 world_id=1 world_type=extra upgrade_fill=42"}},
        {[] { mmp::goals(Goal::TapScreen, 0, WorldType{7}, mmp::TutorialAction::complete); },
         {"wq46bl goal_type=TapScreen status=complete world_id=0 world_type=7"}},
        {[] { mmp::add_scrolls("inapp", "no_ads_pack", 5, 9); },
         {"wq50bp get_spent=get action_group=inapp object_name=no_ads_pack scrolls_delta=5 scrolls_balance=9 "
          "action_name=no_ads_pass"}},
        {[] { mmp::spend_scrolls("shop", "lamp", 5, 4); },
         {"wq50bp get_spent=spent action_group=shop object_name=lamp scrolls_delta=5 scrolls_balance=4"}},
        {[] { mmp::add_boosters("b", "inapp", "", 1, 2); },
         {"wq51bq get_spent=get booster_id=b action_group=inapp boosters_delta=1 balance=2 action_name=special_offer"}},
        {[] { mmp::on_card_gained("owl", CardRarity::Rare, false, 2); },
         {"wq59by get_spent=get is_first=0 card_id=any card rarity=Rare count=2"}},
        {[] { mmp::on_ad_watched_for_x2_tap(true); },
         {"wq52br placement=\xD1\x85"
          "2 tap no_ads=1 adv_type=rewarded"}},
    };
    for (const auto& [report, events] : cases) {
        report();
        // Takes the recorded events and leaves the list empty, so that the next row is compared
        // with its own events alone.
        EXPECT_EQ(std::exchange(outside.attribution.events, {}), events);
    }
}

TEST_F(Reports, AnUpgradeMilestoneIsSentOnceAnInstall) {
    mmp::start_initialize();
    // 31 is not a milestone and sends nothing, while 30 is one and sends its event.
    EXPECT_FALSE(mmp::send_upgrades_events(0, 0, 31));
    EXPECT_TRUE(mmp::send_upgrades_events(0, 0, 30));
    RestartEngine();
    mmp::start_initialize();
    // The sent mark outlasts the restart, so the same milestone is refused and the recorder holds
    // one event in all.
    EXPECT_FALSE(mmp::send_upgrades_events(0, 0, 30));
    EXPECT_TRUE(mmp::has_upgrades_events(0, 0, 50));
    EXPECT_THAT(outside.attribution.events, ElementsAre("wq12ad"));
}

TEST_F(Reports, AnInstallReferrerOutranksTheReportedSource) {
    const std::string referrer = R"({"FbReferrerData":{"fb_install_referrer_campaign_group_name":"spring"}})";
    const struct {
        // No attribution at all reads as unknown, while one with empty fields reads as none. A
        // readable referrer replaces both network and campaign. An unreadable one still replaces
        // the network, but leaves the campaign unknown.
        std::optional<Attribution> attribution;
        const char* source;
    } cases[] = {{std::nullopt, "unknown/unknown"},
                 {Attribution{}, "none/none"},
                 {Attribution{"Web", "autumn"}, "Web/autumn"},
                 {Attribution{"Web", "autumn", referrer}, "Facebook/spring"},
                 {Attribution{"Web", "autumn", "{"}, "Facebook/unknown"}};
    for (const auto& [attribution, source] : cases) {
        mmp::attribution_changed_callback(attribution);
        EXPECT_EQ(mmp::get_network_name() + "/" + mmp::get_campaign_name(), source);
    }
}

TEST_F(Reports, OnlyAUsableValueFromTheServerBeatsTheCallersDefault) {
    // "nan" can be parsed as a floating-point number but is no usable value, so broken gives the
    // caller's default of 1.
    outside.remoteConfig.values = {{"ad_impression_test2", "false"}, {"factor", "1.5"}, {"broken", "nan"}};
    StartOutsideServices();
    EXPECT_FALSE(context::current().m_config.ad_impression_test2);
    EXPECT_EQ(remote_config::get_double_value("factor", 1), 1.5);
    EXPECT_EQ(remote_config::get_double_value("broken", 1), 1);
    // The server has no value for this key. The caller's 5 then beats the built-in 10, which is
    // used only when the caller gives no default.
    EXPECT_EQ(remote_config::get_long_value("ad_reward_gems", 5), 5);
    EXPECT_EQ(remote_config::get_long_value("ad_reward_gems"), 10);
    EXPECT_EQ(remote_config::get_string_value("absent"), "");
}

}  // namespace
}  // namespace tarvelon
