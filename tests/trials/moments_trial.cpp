#include <sqlite3.h>

#include "trials/trial.h"

namespace tarvelon {
namespace {

using testing::IsEmpty;

/// Calls back just before each commit of every store that is opened while it lives.
class CommitWatch {
public:
    explicit CommitWatch(std::function<void()> onCommit) {
        _onCommit = std::move(onCommit);
        // NOLINTNEXTLINE(*-reinterpret-cast): SQLite takes every extension's entry as one bare type
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Attach));
    }
    ~CommitWatch() {
        sqlite3_reset_auto_extension();
        _onCommit = nullptr;
    }

private:
    static int Attach(sqlite3* connection, char**, const sqlite3_api_routines*) {
        sqlite3_commit_hook(connection, &Call, nullptr);
        return SQLITE_OK;
    }

    static int Call(void*) {
        // The callback may open a store itself.
        if (auto onCommit = std::exchange(_onCommit, nullptr)) {
            onCommit();
            _onCommit = std::move(onCommit);
        }
        return 0;
    }

    static inline std::function<void()> _onCommit;  // NOLINT(*-avoid-non-const-global-variables): SQLite calls back C
};

/// A kill at random seldom falls between two saves of one action, so these try every such moment.
struct Moments : Trial {
    /// All that a kill could leave while the script is played: the save as it stands before each commit, and after.
    std::vector<SavedGame> SavesAlong(const char* approach, const char* script) {
        std::vector<SavedGame> saves;
        bool isKeeping = false;
        const CommitWatch watch([&] {
            if (isKeeping) {
                saves.push_back(Saved());
            }
        });
        Start();
        EXPECT_TRUE(Plays(approach));
        isKeeping = true;
        EXPECT_TRUE(Plays(script));
        saves.push_back(Saved());
        Stop();
        return saves;
    }
};

TEST_F(Moments, AKillBetweenAnyTwoSavesOfATurningPointLeavesAWayOn) {
    const struct {
        Place place;
        const char *configuration, *goal;
    } cases[] = {{{0, 1}, "{}", "chapter 2"},
                 {{0, -1}, "{}", "world 20"},
                 {{0, -1}, R"({"AllowMultCampaigns": false})", "world 20"}};
    for (const auto& [place, configuration, goal] : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", goal, configuration));
        setup.settings.remote_config.text = configuration;
        SaveAt(place);
        Start();
        BuyTheWholeChapter();
        Stop();
        const std::string script = fmt::format("autoplay {} \n settle", goal);
        const std::vector<SavedGame> saves = SavesAlong("", script.c_str());
        for (const SavedGame& save : saves) {
            if (form::IsLong() || chance.Range(0, static_cast<int>(saves.size())) < 3) {
                Restore(save);
                Start();
                EXPECT_TRUE(Plays(script)) << "from save " << &save - saves.data();
            }
        }
        fmt::print("{} saves on the way to {}\n", saves.size(), goal);
    }
}

TEST_F(Moments, TheLastLevelBoughtAfterTheFinaleStillEndsTheWorld) {
    SaveAt({0, -1});
    Start();
    BuyTheWholeChapter();
    World().AddUpgradeLevel(World().CurrentWorldModel().SecondaryUpgradesSet->Upgrades.front().Id, -1);
    ASSERT_TRUE(Plays("settle \n expect not finished"));
    EXPECT_TRUE(Plays("autoplay finished"));
}

TEST_F(Moments, NoKillPartsThePriceFromWhatItBought) {
    const struct {
        const char *approach, *purchase;
    } cases[] = {{"settle \n tap extraEpisodesBtn \n tap toggles[1]", "tap unlockEpisodeButton"},
                 {"settle \n tap shopButton \n wait 1", "tap ShopUpgradeUIController[0].buyButton"}};
    for (const auto& [approach, purchase] : cases) {
        SCOPED_TRACE(purchase);
        SaveAt(Middle);
        const std::vector<SavedGame> saves = SavesAlong(approach, purchase);
        const auto goldIn = [](const SavedGame& save) { return save.records.at("PlayerWallet"); };
        const SavedGame& bought = saves.back();
        ASSERT_NE(goldIn(saves.front()), goldIn(bought));
        ASSERT_THAT(saves.front().LossesSince(bought), testing::Not(IsEmpty()));
        for (const SavedGame& save : saves) {
            EXPECT_EQ(goldIn(save) == goldIn(bought), save.LossesSince(bought).empty());
        }
    }
}

}  // namespace
}  // namespace tarvelon
