/*
 * Boots the older save-data application from text planted in the preferences and compares what it
 * writes back, then checks how the older player obeys its switches. Boot is the way in for the
 * record tests: it replaces the stored preferences, restarts the engine and lets the application
 * load, so it can be called repeatedly within one test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "services/older/application.h"
#include "services/older/sounder2.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct OlderRecord : testing::Test, TestEngine {
    /// Gives what the boot wrote back.
    std::string Boot(const std::string& stored) {
        // The whole store is replaced, so nothing from an earlier Boot is left in it. The TEST
        // entry is there to be removed by the initialisation, which is checked below.
        preferences.flushed = {{std::string(save_data::key_name), stored}, {"TEST", 1}};
        // Restarts before the load, so that the record comes from the planted text and not from
        // what an earlier call left in memory.
        RestartEngine();
        application::instance().initialize_save_data();
        EXPECT_FALSE(preferences.flushed.contains("TEST"));
        return std::get<std::string>(preferences.flushed.at(std::string(save_data::key_name)));
    }
};

TEST_F(OlderRecord, AFreshRecordHasItsStoredFormAndSurvivesARestart) {
    const std::string fresh = Boot("");
    EXPECT_THAT(fresh, testing::ContainsRegex(R"(^\{"guid":"[-0-9a-f]{36}","version":0,"settings_save_data")"));
    EXPECT_THAT(fresh, HasSubstr(R"("language":{"data":0}},"location_save_data":{"prayers":{"data":0.0},)"));
    EXPECT_THAT(fresh, HasSubstr(R"("max_time_online":"0001-01-01T00:00:00","pending_offline_time":"00:00:00")"));
    EXPECT_THAT(fresh, HasSubstr(R"("time_save_data":{})"));
    // Booting from its own output must change nothing, so the guid is kept and not generated
    // again.
    EXPECT_EQ(Boot(fresh), fresh);
}

TEST_F(OlderRecord, EarlierRecordsAreMigratedWithTheirValues) {
    const std::string times = R"("max_time_online":"2024-05-01T12:30:00.2500000","pending_offline_time":"-2.03:04:05")";
    // The version may be a bare 0, a bare 1 or an object with a data field, and all three are
    // written back as a bare 0.
    for (const std::string version : {"0", "1", R"({"data":0})"}) {
        const std::string written = Boot(fmt::format(
            R"({{"guid":"g","version":{},"location_save_data":{{"offline_save_data":{{{}}}}}}})", version, times));
        EXPECT_THAT(written, testing::StartsWith(R"({"guid":"g","version":0,)"));
        // The times must come back character for character, including the seven decimals and the
        // negative span of 2 days, 3 hours, 4 minutes and 5 seconds.
        EXPECT_THAT(written, HasSubstr(times));
    }
}

TEST_F(OlderRecord, AnUnreadableRecordIsKeptAside) {
    // Four ways to be unreadable: cut-off JSON, an array in place of an object, text as the
    // version and a time that cannot be parsed. Each boots into a new record, while the original
    // text is stored unchanged under its own key.
    for (const std::string stored :
         {"{", "[]", R"({"version":"x"})", R"({"ad_boost_save_data":{"end_time":"soon"}})"}) {
        EXPECT_THAT(Boot(stored), HasSubstr("settings_save_data"));
        EXPECT_EQ(preferences.GetString("tarvelon_save_data_json.unreadable"), stored);
    }
}

TEST_F(OlderRecord, TheOlderPlayerFollowsItsSwitchesAndTheMute) {
    Boot(R"({"settings_save_data":{"music":{"data":false}}})");
    sounder2& player = sounder2::instance();
    save_data::settings& settings = application::instance().data.settings_save_data;
    // Registering theme as music puts it under the music switch, which the record has turned off.
    // That is why unmuting brings back only click.
    player.register_as_music("theme");
    player.play("theme", true);
    player.mute();
    // Played while muted, the sound still starts and can be heard once the mute is lifted.
    player.play("click");
    EXPECT_THAT(outside.mixer.Audible(), IsEmpty());
    player.unmute();
    EXPECT_THAT(outside.mixer.Audible(), ElementsAre("click"));

    // Lets click run out first. Theme has been looping unheard, so turning music on is enough to
    // hear it, while the new click is silenced by the sounds switch.
    RunFor(2);
    settings.music.toggle();
    settings.sounds.toggle();
    player.play("click");
    EXPECT_THAT(outside.mixer.Audible(), ElementsAre("theme"));
}

TEST_F(OlderRecord, TheOlderPlayerSilencesAndStopsByClipOrByGroup) {
    sounder2& player = sounder2::instance();
    player.play("wind", true);
    player.play("rain", true);
    player.toggle(sounder2::group_name::default_group, false);
    // The clip's own switch is set after its group's and prevails, so rain is heard while wind
    // stays silent.
    player.toggle("rain", true);
    EXPECT_THAT(outside.mixer.Audible(), ElementsAre("rain"));

    player.stop("rain");
    EXPECT_FALSE(player.is_playing("rain"));
    // Silencing is not stopping: wind cannot be heard but still counts as playing.
    EXPECT_TRUE(player.is_playing("wind"));
}

}  // namespace
}  // namespace tarvelon
