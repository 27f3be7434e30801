/*
 * Checks what a preferences file keeps through reopening, a kill, damage and a full disk. Most
 * tests write through one store, let it close, and read through a new one on the same path, so a
 * value counts only once it has reached the file. Failures are read from the errors the engine
 * collects or from an exception at opening.
 */
#include "platform/storage/sqlite_preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/scratch_folder.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// No file of this process can grow while it lives.
class FullDisk {
public:
    // Only the soft limit drops to 0; the hard one stays, so the destructor can raise it again
    // without privileges. With SIGXFSZ ignored, a write past the limit returns an error instead of
    // killing the process.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

struct Store : testing::Test, TestEngine {
    ScratchFolder folder;
    std::filesystem::path path = folder / "preferences.db";
};

TEST_F(Store, KeepsEveryKindOfValueAcrossRuns) {
    // The length is given because a plain literal would end at the NUL: 30 characters, the NUL and
    // 7 letters of 2 bytes make 45.
    const std::string awkward("'); DROP TABLE preferences; --\0молитвы", 45);
    {
        SqlitePreferences store(path);
        store.SetInt("int", -7);
        store.SetFloat("float", 0.1f);
        store.SetString(awkward, awkward);
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        ASSERT_TRUE(store.Save());
        // Comes after Save(), so the key is gone later only if closing the store writes what is
        // pending.
        store.DeleteKey("deleted");
    }
    const SqlitePreferences store(path);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("empty", "absent"), "");
    EXPECT_EQ(store.GetString("int", "another kind"), "another kind");
    EXPECT_FALSE(store.HasKey("deleted"));
}

TEST_F(Store, AKillLosesOnlyWhatWasNotSaved) {
    const auto playAndDie = [this] {
        SqlitePreferences store(path);
        store.SetInt("gold", 1);
        store.Save();
        store.SetInt("gold", 2);
        // SIGKILL runs no destructor, so the 2 misses the write at closing. This happens in the
        // child process of EXPECT_EXIT, and the parent reads the file.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SqlitePreferences(path).GetInt("gold"), 1);
}

TEST_F(Store, AFileThatIsNoDatabaseIsMovedAsideUntouched) {
    const struct {
        std::string bytes;
        const char* keptAs;
    } cases[] = {{"x", "preferences.db.unreadable"}, {std::string(9000, 'y'), "preferences.db.unreadable.2"}};
    // The second file finds the first name taken and gets the suffix .2.
    for (const auto& [bytes, keptAs] : cases) {
        WriteFile(path, bytes);
        SqlitePreferences(path).SetInt("gold", 5);
        EXPECT_EQ(ReadFile(folder / keptAs), bytes);
        EXPECT_EQ(SqlitePreferences(path).GetInt("gold"), 5);
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
}

TEST_F(Store, WhatIsLeftOfATruncatedFileIsCarriedOver) {
    {
        SqlitePreferences store(path);
        for (int world = 0; world < 40; ++world) {
            store.SetString("world " + std::to_string(world), std::string(1000, 'w'));
        }
    }
    // The cut spares the start of the file, and world 0 with it. The second opening reads the
    // rebuilt file, hence a single error.
    std::filesystem::resize_file(path, file_size(path) / 2);
    const std::string damaged = ReadFile(path);

    EXPECT_TRUE(SqlitePreferences(path).HasKey("world 0"));
    EXPECT_TRUE(SqlitePreferences(path).HasKey("world 0"));
    EXPECT_EQ(ReadFile(folder / "preferences.db.unreadable"), damaged);
    EXPECT_EQ(errors.size(), 1U);
}

TEST_F(Store, OnAFullDiskTheSaveIsReadAndRefusedWritesWaitForRoom) {
    SqlitePreferences(path).SetInt("gold", 1);
    std::optional<FullDisk> fullDisk(std::in_place);
    SqlitePreferences store(path);
    const int goldAtStart = store.GetInt("gold");
    store.SetInt("gold", 2);
    // The second Save() runs only if the first fails; two refusals must still log one error.
    const bool savedWhenFull = store.Save() || store.Save();
    fullDisk.reset();

    EXPECT_EQ(goldAtStart, 1);
    EXPECT_FALSE(savedWhenFull);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot write the save")));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SqlitePreferences(path).GetInt("gold"), 2);
}

TEST_F(Store, ASaveThatCannotBeReachedStopsTheStart) {
    std::filesystem::create_directories(path / "something");
    EXPECT_THROW(SqlitePreferences{path}, std::runtime_error);
}

}  // namespace
}  // namespace tarvelon
