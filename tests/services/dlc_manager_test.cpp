/*
 * Steps the background downloader through a three-entry list. The scripted bundle source starts
 * operations that stay unfinished until the test sets their status, and RunFor gives the manager
 * time to notice each change.
 */
#include "services/downloads/dlc_manager.h"

#include <gmock/gmock.h>

#include "engine/ports/i_bundles.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

using Outcome = DownloadOperation::Outcome;

struct ScriptedBundles final : IBundles {
    std::optional<std::int64_t> DownloadSize(std::string_view reference) override {
        // A size of 0 means that nothing is left to fetch, so "here" is passed over without a
        // download.
        return reference == "here" ? 0 : 10;
    }
    DownloadHandle Download(std::string_view) override {
        // The operation is kept as well as returned, so that the test can finish it later through
        // the same shared object.
        return started.emplace_back(std::make_shared<DownloadOperation>());
    }
    void ClearCache() override {}

    std::vector<std::shared_ptr<DownloadOperation>> started;
};

TEST(DLCManager, WalksItsListOnceOnlineAndGoesOnPastAFailure) {
    ScriptedBundles bundles;
    TestEngine game;
    game.Ports().BindInstance<IBundles>(bundles);
    game.device.isOnline = false;
    const DLCReferencesModel model{{"here", "second", "third"}};
    DLCManager manager(model, game.device);

    // While the device is offline nothing starts, though two entries need fetching.
    manager.Initialize();
    game.RunFor(1);
    EXPECT_TRUE(bundles.started.empty());

    game.device.isOnline = true;
    game.RunFor(1);
    ASSERT_EQ(bundles.started.size(), 1U);
    // Index 0 is not ready yet, although "here" needed no download. It turns ready when the first
    // started operation ends.
    EXPECT_FALSE(manager.IsBackgroundDownloadReady(0));

    // A failure counts as finished: index 0 becomes ready and the next download starts, leaving
    // only a line in the log.
    bundles.started[0]->Status = Outcome::Failed;
    game.RunFor(1);
    ASSERT_EQ(bundles.started.size(), 2U);
    EXPECT_TRUE(manager.IsBackgroundDownloadReady(0));
    EXPECT_FALSE(manager.IsBackgroundDownloadReady(1));

    bundles.started[1]->Status = Outcome::Succeeded;
    game.RunFor(1);
    EXPECT_TRUE(manager.IsAllBackgroundDownloadsReady());
    EXPECT_THAT(game.errors, testing::ElementsAre("Something went wrong on downloading DLC #1"));
}

}  // namespace
}  // namespace tarvelon
