/*
 * Starts the game against misbehaving servers and odd cache contents, and checks that it reaches
 * its main screen, keeps its save and recovers. One parameterised test applies each row of a table
 * to time, configuration and bundle requests alike, then starts again on the settings it had put
 * by. The remaining tests keep the content healthy and vary how fast it comes or what lies at the
 * bundle's place in the cache. Server addresses go into the settings before `Start` is called.
 */
#include "core/clock/i_time_provider.h"
#include "core/remote_settings/remote_settings.h"
#include "platform/content/packed_content.h"
#include "support/loopback_server.h"
#include "trials/trial.h"

namespace tarvelon {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The expected log lines below spell this number out as `world_20.rcc`, so they have to change
// with it.
constexpr int DownloadableWorld = 20;

/// What the servers of time, configuration and bundles all do to the reply that a healthy one would give.
struct Mischief {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    // May be null only where `url` is given, since no request then reaches the handler that calls
    // it.
    void (*answer)(const std::string& path, const std::string& healthy, httplib::Response& response);
    /// In place of the loopback server's address.
    const char* url = nullptr;
    // True where the reply is odd but complete in the end: server time must then be in use and the
    // bundle downloaded.
    bool isUnderstood = false;
};

// Sends the healthy reply in at most eight pieces, half a second apart: 800 bytes go as seven
// pieces of 101 and one of 93, in four seconds. The added 1 keeps a reply shorter than eight bytes
// from being cut into empty pieces that would make no progress. The text is captured by value
// because the provider runs after this function has returned.
void Trickle(const std::string&, const std::string& healthy, httplib::Response& response) {
    constexpr std::size_t Pieces = 8;
    response.set_content_provider(
        healthy.size(), "text/plain", [healthy](std::size_t at, std::size_t left, auto& sink) {
            std::this_thread::sleep_for(500ms);
            return sink.write(healthy.data() + at, std::min(left, healthy.size() / Pieces + 1));
        });
}

// A chunked reply announces no length, and this one is not ended from here, so it lasts until the
// client hangs up and the write fails.
void Flood(const std::string&, const std::string&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [spaces = std::string(1 << 16, ' ')](std::size_t, auto& sink) {
        return sink.write(spaces.data(), spaces.size());
    });
}

void Exaggerate(const std::string& path, const std::string& healthy, httplib::Response& response) {
    if (path == "/time") {
        response.body = R"({"timestamp": 9223372036854775807})";
    } else if (path == "/configuration") {
        response.body = R"({"GlobalUpgradesPriceFactor": -1e308, "BalancesGroup": 9223372036854775807,
            "CollectiblesBalancesGroup": -9223372036854775808, "CharacterRewardsBalancesGroup": 99,
            "StartEventsChapterIndex": 9223372036854775807, "EnableInterstitials": true,
            "InterstitialsAttributionFilter": {"sources": [{"network": "Organic", "campaigns": [""], "cooldown": -1e308}]},
            "UpgradesCooldownsConfig": {"DefaultCooldown": -2147483648, "DefaultSkipValue": 2147483647},
            "ChaptersCooldownsConfig": {"20": {"1": [2147483647, -2147483648]}}})";
    } else {
        // The first half is the genuine bundle, so only what follows it is wrong.
        response.body = healthy + healthy;
    }
}

// The trial runs once for each row. "malformed" cuts the text in half: the 27 characters of the
// configuration become the 13 of `{"ExperimentN`, with both the string and the object left open.
const Mischief Mischiefs[] = {
    {"refused", nullptr, "http://127.0.0.1:1"},
    {"hanging", [](auto&, auto&, auto& response) { response.set_redirect("/silent"); }},
    {"slow", Trickle, nullptr, true},
    {"oversized", Flood},
    {"failing", [](auto&, auto&, auto& response) { response.status = 503; }},
    {"malformed", [](auto&, auto& healthy, auto& response) { response.body = healthy.substr(0, healthy.size() / 2); }},
    {"nested",
     [](auto&, auto&, auto& response) {
         // The brackets balance, so the syntax is right and only the depth of 100,000 can trouble
         // a parser that recurses.
         response.body = R"({"timestamp":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
     }},
    {"out_of_range", Exaggerate},
};

struct Servers : Trial {
    static std::string Healthy(const std::string& path, DateTime now) {
        if (path == "/time") {
            return fmt::format(R"({{"timestamp": {}}})",
                               floor<std::chrono::milliseconds>(now).time_since_epoch().count());
        }
        // Joined as text because `path` begins with a slash: the path operator would take it for
        // absolute and drop the folder.
        return path == "/configuration" ? R"({"ExperimentName": "trial"})"
                                        : ReadFile(PackedContent::InstalledFolder().string() + path);
    }

    void UseServers(const std::string& url) {
        setup.settings.time_url = url + "/time";
        setup.settings.remote_config_url = url + "/configuration";
        setup.settings.bundles_url = url + "/bundles";
    }
};

struct Network : Servers, testing::WithParamInterface<Mischief> {};

TEST_P(Network, TheGameStartsAndLosesNothingAndGoesOnWhenTheServersAreWell) {
    const Mischief& mischief = GetParam();
    SaveAt({DownloadableWorld, 0});
    const SavedGame save = Saved();
    Restore(save);
    const Settings healthy = setup.settings;
    const LoopbackServer server([&, now = *setup.clock](const httplib::Request& request, httplib::Response& response) {
        mischief.answer(request.path, Healthy(request.path, now), response);
    });
    // "refused" has its own address and no `answer`; sending it to the loopback server would call
    // a null pointer.
    UseServers(mischief.url ? mischief.url : server.Url(""));

    Start();
    ASSERT_TRUE(Plays("until not popup startup_screen"));
    EXPECT_EQ(screen::Service<ITimeProvider>().IsUsingServerTime(), mischief.isUnderstood);
    EXPECT_EQ(witness->HasLogged("Cannot download world_20.rcc"), !mischief.isUnderstood);
    // The healthy configuration leaves this factor out, and "out_of_range" sends -1e308 for it; 1
    // must be in force in either case.
    EXPECT_EQ(remote_settings::Current().GlobalUpgradesCostsFactor, 1);
    // Virtual time would have to wait for every further request.
    ASSERT_TRUE(Plays("offline \n settle \n hold 3 \n expect balance > 0"));
    Stop();
    EXPECT_THAT(Saved().LossesSince(save), testing::IsEmpty());

    setup.settings = healthy;
    Start();
    EXPECT_TRUE(GetsFurther());
    EXPECT_EQ(witness->Errors(), 0);
}

/// The active world's bundle, which the game must have before its world can be shown.
struct Bundles : Servers {
    Bundles() {
        SaveAt({DownloadableWorld, 0});
        save = Saved();
    }

    /// Starts with nothing in the cache but what stands at the bundle's own place, and has it downloaded.
    testing::AssertionResult DownloadsOver(const std::function<void(const fs::path&)>& put) {
        Restore(save);
        // Removing a link deletes the link and not its target, so a second round can clear the
        // first one's cache without touching the file outside.
        remove_all(cache);
        create_directories(cache);
        put(bundle);
        Start();
        return Plays("until not popup startup_screen \n settle");
    }

    SavedGame save;
    const fs::path cache = data / "bundles";
    const fs::path bundle = cache / fmt::format("world_{}.rcc", DownloadableWorld);
};

TEST_F(Bundles, ADownloadThatTricklesFailsAndTheNextStartTriesAgain) {
    const LoopbackServer server([now = *setup.clock](const httplib::Request& request, httplib::Response& response) {
        const std::string healthy = Healthy(request.path, now);
        // Time and configuration come whole and at once, which leaves the bundle as the only slow
        // reply.
        if (!request.path.starts_with("/bundles")) {
            response.body = healthy;
            return;
        }
        // Half a kilobyte a second.
        response.set_content_provider(healthy.size(), "application/octet-stream",
                                      [healthy](std::size_t at, std::size_t left, auto& sink) {
                                          std::this_thread::sleep_for(250ms);
                                          return sink.write(healthy.data() + at, std::min<std::size_t>(left, 128));
                                      });
    });
    UseServers(server.Url(""));
    // The server's 128 bytes every 250 ms make 512 a second, an eighth of this floor, so the
    // download has to be given up.
    setup.settings.slowest_download = {.bytes_per_second = 4096, .seconds = 3};
    Restore(save);
    Start();
    ASSERT_TRUE(Plays("until not popup startup_screen"));
    EXPECT_TRUE(witness->HasLogged("Cannot download world_20.rcc: the reply came at"));
    EXPECT_TRUE(Plays("offline \n settle \n hold 3 \n expect balance > 0"));
    Stop();

    // Drops the server's addresses and the speed floor together, and with them the consent status,
    // which is therefore set again.
    setup.settings = {};
    setup.settings.consent_status = ConsentStatus::NotRequired;
    Start();
    EXPECT_TRUE(Plays("until not popup startup_screen \n settle"));
    EXPECT_FALSE(witness->HasLogged("Cannot download"));
    EXPECT_TRUE(is_regular_file(bundle));
}

TEST_F(Bundles, ALinkInTheCacheIsReplacedAndNotWrittenThrough) {
    const ScratchFolder outside;
    const fs::path elsewhere = outside / "precious";
    WriteFile(elsewhere, "weeks of work");
    for (const bool isDangling : {false, true}) {
        SCOPED_TRACE(isDangling ? "dangling" : "to a file");
        ASSERT_TRUE(DownloadsOver(
            [&](const fs::path& place) { create_symlink(isDangling ? outside / "nothing" : elsewhere, place); }));
        EXPECT_EQ(ReadFile(elsewhere), "weeks of work");
        // Opening a dangling link for writing would create the file it names, so this catches a
        // write that followed the link.
        EXPECT_FALSE(exists(outside / "nothing"));
        // Asked before the contents are compared, since reading the bundle would follow a link as
        // well.
        EXPECT_FALSE(is_symlink(bundle));
        EXPECT_EQ(ReadFile(bundle), ReadFile(PackedContent::InstalledFolder() / "bundles" / bundle.filename()));
    }
}

TEST_F(Bundles, AFileOfAnyLengthInTheCacheIsNotReadWhole) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"endless", [](const fs::path& place) { create_symlink("/dev/zero", place); }},
        {"the size of a disk",
         [](const fs::path& place) {
             // Resizing needs a file that exists. The terabyte it grows to is a hole, which takes
             // up next to no room where the file system supports sparse files.
             WriteFile(place, "");
             fs::resize_file(place, std::uintmax_t{1} << 40);
         }},
    };
    for (const auto& [what, put] : cases) {
        SCOPED_TRACE(what);
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(DownloadsOver(put));
        // "endless" would not finish at all if read whole, and a terabyte in 60 seconds would take
        // more than 18 gigabytes a second.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 60s);
        EXPECT_EQ(file_size(bundle), file_size(PackedContent::InstalledFolder() / "bundles" / bundle.filename()));
    }
}

INSTANTIATE_TEST_SUITE_P(, Network, testing::ValuesIn(Mischiefs), [](const auto& each) { return each.param.name; });

// GoogleTest finds this through the argument's namespace; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Mischief& mischief, std::ostream* stream) {
    *stream << mischief.name;
}

}  // namespace
}  // namespace tarvelon
