/*
 * Kills the game's driver at random ages and checks that the data folder never loses progress
 * which was already saved or reported. Each round launches a separate process on the same folder,
 * feeds it a long script, kills it at a chosen processor time and compares the save with the one
 * from before and with the last state printed. Ages are multiples of a boot measured at the start,
 * so they scale with the machine. After enough kills, a last process has to play on to a normal
 * end.
 */
#include <QProcess>
#include <ctime>

#include "platform/content/packed_content.h"
#include "trials/trial.h"
#include "view/qt_text.h"

namespace tarvelon {
namespace {

using testing::IsEmpty;

/// Of the time that a boot takes.
constexpr double LongestLife = 12;

/// The driver in a process of its own. Its age is the processor time that it has had, whatever else the machine does.
class Victim {
public:
    // The folder is added after the options are split at spaces, so a path that contains spaces
    // stays one argument. The processor clock is looked up by process id, which exists only once
    // the process has started. Closing the write channel tells the driver that the script ends
    // there.
    Victim(const std::filesystem::path& dataFolder, int seed, std::int64_t clock, const std::string& script) {
        const std::string options = fmt::format("--seed {} --clock {} - --data-dir", seed, clock);
        _process.start((PackedContent::InstalledFolder() / "tarvelon-driver").c_str(), ToQString(options).split(' ')
                                                                                           << dataFolder.c_str());
        _process.waitForStarted();
        clock_getcpuclockid(static_cast<pid_t>(_process.processId()), &_processorClock);
        _process.write(script.c_str());
        _process.closeWriteChannel();
    }

    /// False when it ends by itself before that age.
    bool KillAt(double age) {
        while (Age() < age) {
            // Waits up to a millisecond per turn, which also paces the loop. An infinite age
            // therefore means running until the process ends by itself.
            if (_process.waitForFinished(1) || _process.state() == QProcess::NotRunning) {
                return false;
            }
        }
        _process.kill();
        _process.waitForFinished();
        // The process may end normally just before the kill reaches it, and that does not count as
        // one.
        return _process.exitStatus() == QProcess::CrashExit;
    }

    double Age() {
        // The clock can no longer be read once the process is gone; the last reading is then kept,
        // and TimeABoot relies on that.
        if (timespec time{}; clock_gettime(_processorClock, &time) == 0) {
            _age = static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / std::nano::den;
        }
        return _age;
    }

    bool HasSucceeded() const { return _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0; }
    std::string Errors() { return _process.readAllStandardError().toStdString(); }

    /// The last `state` that it printed whole, or null.
    nlohmann::json LastState() {
        const QByteArrayList lines = _process.readAllStandardOutput().split('\n');
        // What follows the last line break is empty or cut short by the kill, so the last whole
        // line is the one before it. Output without a line break gives null.
        return lines.size() > 1 ? nlohmann::json::parse(lines[lines.size() - 2].toStdString()) : nlohmann::json();
    }

private:
    QProcess _process;
    clockid_t _processorClock{};
    double _age = 0;
};

struct Kills : Trial {
    /// Leaving the game flushes it, so each `state` tells of something that must not be lost.
    std::string BusyPlay() {
        std::string script = fmt::format("monkey {}\n", chance.Range(0, 3) == 0 ? chance.Range(0, 100) : 0);
        for (int stint = 0; stint < 500; ++stint) {
            script += "autoplay further\naway 0\nstate\n";
        }
        return script;
    }

    Victim Launch(const std::string& script) {
        // Spreads the absence evenly over orders of magnitude: a chance of 0.5 gives the square
        // root of 86400, about 294 seconds.
        const double closedFor = std::pow(Day, chance.Value());
        // Moves the time from a count since FirstDateTime to one since the epoch of DateTime,
        // which the driver's clock option takes.
        const double lastPlayed = Saved().LastPlayed() - ToSeconds(DateTime() - FirstDateTime);
        // The extra second makes up for the lost fraction, so the clock does not start before the
        // last play.
        const auto clock = Saturate<std::int64_t>(lastPlayed + closedFor) + 1;
        return {data.Path(), chance.Range(0, 1'000'000), clock, script};
    }

    double TimeABoot() {
        Victim victim = Launch("until not popup startup_screen");
        victim.KillAt(HUGE_VAL);
        return victim.Age();
    }

    void LiveOnce(double age) {
        if (chance.Range(0, 4) == 0) {
            remove_all(data / "bundles");
        }
        const SavedGame before = Saved();
        Victim victim = Launch(BusyPlay());
        const bool isKilled = victim.KillAt(age);
        // A process that ended before its age came must have finished its script without an error.
        ASSERT_TRUE(isKilled || victim.HasSucceeded()) << victim.Errors();
        kills += isKilled;

        const SavedGame after = Saved();
        ASSERT_THAT(after.LossesSince(before), IsEmpty());
        if (const nlohmann::json state = victim.LastState(); !state.is_null()) {
            ExpectKept(state, after);
        }
    }

    static void ExpectKept(const nlohmann::json& flushed, const SavedGame& save) {
        const auto world = save.World(flushed["world"]);
        // Worlds numbered from 100 are events, which may be missing from the save; any other world
        // that was reported must be there. Levels and chapter are compared only while the world is
        // in its first run.
        const bool isEvent = flushed["world"] >= 100;
        ASSERT_TRUE(world || isEvent) << flushed;
        if (!isEvent && world->RunIndex == 0) {
            EXPECT_GE(world->TotalUpgradesLevel(), flushed["levels"]) << flushed;
            EXPECT_GE(world->CurrentChapter, flushed["chapter"]) << flushed;
        }
    }

    int kills = 0;
};

TEST_F(Kills, AtRandomMomentsLoseNothingThatWasFlushed) {
    const Place places[] = {{0, -1}, Early, Middle, {20, 1}, {20, -1}};
    // Successive seeds go through the five places in turn: round 7 starts from index 2, Middle.
    SaveAt(places[form::Seed() % std::size(places)]);
    const double boot = TimeABoot();
    while (kills < form::ShortOrLong(6, 100) && !HasFailure()) {
        SCOPED_TRACE(fmt::format("after {} kills", kills));
        // Squaring favours early ages, in and soon after the boot: a chance of 0.5 gives 12 ×
        // 0.25, or 3 boots.
        LiveOnce(boot * LongestLife * std::pow(chance.Value(), 2));
    }
    Victim survivor = Launch(form::ShortOrLong("settle \n autoplay further", "autoplay complete"));
    survivor.KillAt(HUGE_VAL);
    EXPECT_TRUE(survivor.HasSucceeded()) << survivor.Errors();
}

}  // namespace
}  // namespace tarvelon
