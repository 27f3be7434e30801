/*
 * Makes storage fail beneath the running game, and checks that it plays on, saves once it can and
 * keeps aside what it could not read. An obstacle is an object that limits file sizes or takes
 * away write permission for as long as it lives. The fixture plays under one, lets it end while
 * the game still runs, and then compares the progress in memory with what reaches the disk. Other
 * tests put damaged bytes in the store or in a single record, or offer a settings file that is too
 * long.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "startup/settings.h"
#include "startup/startup_error.h"
#include "trials/trial.h"

namespace tarvelon {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using Value = PreferencesFile::Value;

/// While it lives no file can be written beyond its first `room` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        // Writing past the limit raises this signal, which would end the process; ignored, it
        // leaves the write to fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. An ordinary process may raise that again up to the hard
        // one, but could not raise the hard one back.
        const rlimit limit{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// While it lives the path cannot be written.
class ReadOnly {
public:
    explicit ReadOnly(fs::path path) : _path(std::move(path)) {
        permissions(_path, fs::perms::owner_write, fs::perm_options::remove);
    }
    // Adds the permission without having noted whether it was there, so the path must be writable
    // by its owner beforehand.
    ~ReadOnly() { permissions(_path, fs::perms::owner_write, fs::perm_options::add); }

private:
    fs::path _path;
};

/// While it lives a file's permissions bind root too.
class OrdinaryUser {
public:
    OrdinaryUser() { OverridePermissions(false); }
    ~OrdinaryUser() { OverridePermissions(true); }

private:
    static void OverridePermissions(bool isAllowed) {
        __user_cap_header_struct self{.version = _LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &self, sets);  // NOLINT(*-vararg): the kernel's
        // Only the effective set changes. The capability stays permitted, which is what lets the
        // destructor take it up again. A user who has no capabilities has an empty permitted set,
        // and nothing changes.
        sets[0].effective = sets[0].permitted & ~(isAllowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &self, sets);  // NOLINT(*-vararg): the kernel's
    }
};

struct Storage : Trial {
    Storage() {
        SaveAt(Middle);
        save = Saved();
    }

    /// Starts and plays for as long as the obstacle that it is given lives, and then leaves the game running.
    template <class Obstacle, class Argument>
    testing::AssertionResult PlaysDespite(Argument argument) {
        // Ends when this returns, after the script has run, and also when `Start` throws.
        const Obstacle obstacle(argument);
        Start();
        return Plays("settle \n autoplay further \n away 1");
    }

    void ExpectTheRefusedProgressToBeSavedAfterAll() {
        EXPECT_TRUE(witness->HasLogged("Cannot write the save"));
        EXPECT_THAT(Saved().LossesSince(save), IsEmpty());
        // Read from the running game before `Stop`, to be compared with what the disk holds
        // afterwards.
        const int levels = World().CurrentWorldState().TotalUpgradesLevel();
        Stop();
        EXPECT_EQ(Saved().World(0)->TotalUpgradesLevel(), levels);
    }

    std::string Damaged(std::string bytes, int way) {
        // Needs at least one byte. Way 0 keeps the first `at` bytes, way 1 turns all to noise, and
        // any other way spoils up to 4096 bytes from `at`: in a file of 10,000 bytes, 2,000 of
        // them when `at` is 8,000.
        const auto at = static_cast<std::size_t>(chance.Range(1, static_cast<int>(bytes.size())));
        const auto noise = [this] { return static_cast<char>(chance.Next()); };
        if (way == 0) {
            bytes.resize(at);
        } else if (way == 1) {
            std::ranges::generate(bytes, noise);
        } else {
            std::generate_n(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            std::min<std::size_t>(bytes.size() - at, 4096), noise);
        }
        return bytes;
    }

    // As a member it is destroyed before the base class, so the fixture's own clean-up has the
    // capability back.
    OrdinaryUser user;
    SavedGame save;
    const fs::path store = data / SavedGame::FileName;
};

TEST_F(Storage, OnAFullDiskTheGamePlaysOnAndSavesOnceThereIsRoom) {
    for (const rlim_t room : {0, chance.Range(1, 40'000)}) {
        SCOPED_TRACE(fmt::format("room for {} bytes", room));
        // The turn before has saved progress of its own, so each turn goes back to the same
        // starting save.
        Restore(save);
        ASSERT_TRUE(PlaysDespite<FullDisk>(room));
        ExpectTheRefusedProgressToBeSavedAfterAll();
    }
}

TEST_F(Storage, WithAReadOnlySaveTheGamePlaysOnAndSavesOnceItMay) {
    ASSERT_TRUE(PlaysDespite<ReadOnly>(store));
    ExpectTheRefusedProgressToBeSavedAfterAll();
}

TEST_F(Storage, AReadOnlyFolderStopsTheStartButNotARunningGame) {
    EXPECT_THAT([this] { return PlaysDespite<ReadOnly>(data.Path()); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr("Cannot write to the data folder")));
    // A start that is refused must leave each record as it was.
    EXPECT_EQ(Saved().records, save.records);

    Start();
    const ReadOnly folder(data.Path());
    EXPECT_TRUE(GetsFurther());
    // The folder is still read-only here, so closing down is tried under the obstacle too.
    Stop();
    EXPECT_THAT(Saved().LossesSince(save), IsEmpty());
}

TEST_F(Storage, ADamagedFileIsKeptAndTheGameGoesOnWithWhatCanBeRead) {
    constexpr int Ways = 3;
    const std::string whole = ReadFile(store);
    for (int turn = 0; turn < form::ShortOrLong(Ways, 50 * Ways); ++turn) {
        SCOPED_TRACE(fmt::format("turn {}", turn));
        Restore({});
        const std::string damaged = Damaged(whole, turn % Ways);
        WriteFile(store, damaged);
        Start();
        ASSERT_TRUE(Plays("settle"));
        Stop();
        // Damage can fall on unused bytes, or inside a text, where only the record's reader sees it.
        if (witness->HasLogged("The save is damaged")) {
            // Compared inside `EXPECT_TRUE` so that a failure does not print two binary files. If
            // a single record was unreadable its loss is accepted; if neither message was logged,
            // nothing may be missing.
            EXPECT_TRUE(ReadFile(store.string() + ".unreadable") == damaged);
        } else if (!witness->HasLogged("Cannot read")) {
            EXPECT_THAT(Saved().LossesSince(save), IsEmpty());
        }
        EXPECT_TRUE(Saved().World(0));
    }
}

TEST_F(Storage, ASettingsFileOfAnyLengthIsRefusedUnreadInOneSentence) {
    // Two megabytes of valid JSON, so that its length is the only ground for refusing it.
    WriteFile(data / "large.json", R"({"time_url": ")" + std::string(2 << 20, 'a') + R"("})");
    // The device reports a size of zero and yet has no end, so asking for the file's size would
    // not be enough to refuse it.
    for (const fs::path& file : {fs::path("/dev/zero"), data / "large.json"}) {
        SCOPED_TRACE(file.string());
        EXPECT_THAT([&] { Settings::Load(file); },
                    testing::ThrowsMessage<StartupError>(testing::AllOf(testing::HasSubstr("larger than a megabyte"),
                                                                        testing::Not(testing::HasSubstr("\n")))));
    }
}

TEST_F(Storage, NoCopyKeptAsideIsReplacedAndAStoreThatBreaksAtEveryStartKeepsAFew) {
    Restore({});
    std::vector<std::string> damaged;
    for (int start = 0; start < 6; ++start) {
        // A different letter for each start tells from a kept copy which start it belongs to.
        damaged.push_back(std::string(4096, static_cast<char>('a' + start)));
        WriteFile(store, damaged.back());
        Start();
        ASSERT_TRUE(Plays("settle"));
        Stop();
    }
    std::map<std::string, std::string> kept;
    for (const auto& entry : fs::directory_iterator(data.Path())) {
        if (entry.path().filename().string().starts_with(SavedGame::FileName + std::string(".unreadable"))) {
            kept[entry.path().filename().string()] = ReadFile(entry.path());
        }
    }
    const std::string aside = SavedGame::FileName + std::string(".unreadable");
    // Of six copies the first and the latest three remain; `.2` and `.3` have gone. The map sorts
    // by name, which gives the order expected here.
    EXPECT_THAT(kept,
                testing::ElementsAre(testing::Pair(aside, damaged[0]), testing::Pair(aside + ".4", damaged[3]),
                                     testing::Pair(aside + ".5", damaged[4]), testing::Pair(aside + ".6", damaged[5])));

    for (const char* text : {"{\"GoldValue\": ", "[1, 2"}) {
        SavedGame save = Saved();
        // The save just read already holds the text set aside in the first round, so the second
        // has to find a free name and not overwrite it.
        save.records["PlayerWallet"] = text;
        Restore(save);
        Start();
        ASSERT_TRUE(Plays("settle"));
        Stop();
    }
    EXPECT_EQ(Saved().records["PlayerWallet.unreadable"], Value("{\"GoldValue\": "));
    EXPECT_EQ(Saved().records["PlayerWallet.unreadable.2"], Value("[1, 2"));
}

}  // namespace
}  // namespace tarvelon
