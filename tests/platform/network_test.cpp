/*
 * Checks how requests end and how bundles are downloaded, verified and cached, against a loopback
 * server or the installed files. Requests go through the client of the Network fixture, while
 * Bundles adds the packed content and a cache folder that several stores can use in turn.
 */
#include <gmock/gmock.h>

#include "network_fixture.h"
#include "platform/content/bundle_store.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace tarvelon {
namespace {

using testing::HasSubstr;

TEST_F(Network, EveryWayARequestCanEndIsReported) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/missing" ? 404 : 200;
        // Three times the largest reply allowed, so the client has to give up on it.
        response.body = request.path == "/huge" ? std::string(HttpClient::LargestReply * 3, ' ') : "hello";
    });
    const HttpResponse answer = Await(client.Send({.url = server.Url("/"), .timeoutSeconds = 60}));
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.body, "hello");

    const struct {
        std::string url;
        double timeout;
        const char* error;
    } cases[] = {
        {server.Url("/missing"), 60, "404"},
        {server.Url("/huge"), 60, "larger"},
        {server.Url("/silent"), 1, "timed out"},
        {"http://127.0.0.1:1/", 60, "refused"},
        {"file:///etc/passwd", 60, "not a web address"},
    };
    for (const auto& [url, timeout, error] : cases) {
        EXPECT_THAT(Await(client.Send({.url = url, .timeoutSeconds = timeout})).error, HasSubstr(error));
        // A failed request must be let go of as well, or the client would stay busy and slow every
        // later frame.
        EXPECT_FALSE(client.IsBusy());
    }
}

struct Bundles : Network {
    static constexpr auto Asset = "bundles/world_20/hero/hero.qml";

    // False both when the download does not end in time and when it ends in failure.
    bool Finish(const DownloadHandle& download) {
        return RunUntil([&] { return download->IsDone(); }) && download->Succeeded();
    }

    BundleStore FromInstallation() { return {packed, std::make_unique<InstalledBundles>(installed), cache.Path()}; }

    const std::filesystem::path installed = PackedContent::InstalledFolder() / "bundles";
    const PackedContent packed{PackedContent::InstalledFolder()};
    ScratchFolder cache;
};

TEST_F(Bundles, OnlyTheWholeAndUnalteredFileFromAServerIsMounted) {
    const std::string whole = ReadFile(installed / "world_20.rcc");
    std::string altered = whole;
    // One flipped bit leaves the size as it was, so only a check of the contents can notice it.
    altered[altered.size() / 2] ^= 1;
    const std::vector<std::string> replies{whole.substr(0, whole.size() / 2), altered, whole + "more", whole};
    std::atomic<std::size_t> served = 0;
    // The counter is atomic because the server's handler runs on another thread. Each download
    // takes the next reply: half the file, the altered one, one with bytes added, and last the
    // whole.
    const LoopbackServer server([&](auto&, httplib::Response& response) { response.body = replies.at(served++); });
    BundleStore store(packed, std::make_unique<WebBundles>(client, server.Url("/"), DownloadFloor{}), cache.Path());

    for (std::size_t bad = 0; bad + 1 < replies.size(); ++bad) {
        EXPECT_FALSE(Finish(store.Download(Asset)));
        EXPECT_FALSE(packed.Read(Asset));
        // Nothing of a bad reply may stay in the cache, where a later store could find it.
        EXPECT_TRUE(std::filesystem::is_empty(cache.Path()));
    }
    EXPECT_TRUE(Finish(store.Download(Asset)));
    EXPECT_TRUE(packed.Read(Asset));
}

TEST_F(Bundles, ADownloadIsSharedAndKeptUntilItsFileIsTamperedWith) {
    {
        BundleStore store = FromInstallation();
        EXPECT_EQ(store.DownloadSize("art/icons/mote.svg"), 0);
        EXPECT_EQ(store.DownloadSize("bundles/unheard_of/level.qml"), std::nullopt);
        const DownloadHandle download = store.Download(Asset);
        // The bundle's name and a file inside it lead to the same download.
        EXPECT_EQ(store.Download("bundles/world_20"), download);
        EXPECT_TRUE(Finish(download));
        EXPECT_EQ(download->PercentComplete, 1);
    }
    // A new store over the same cache finds the file there and has nothing left to fetch. Once the
    // file is overwritten, the full size is due again.
    EXPECT_EQ(FromInstallation().DownloadSize(Asset), 0);
    WriteFile(cache / "world_20.rcc", "tampered");
    EXPECT_EQ(FromInstallation().DownloadSize(Asset), file_size(installed / "world_20.rcc"));
}

}  // namespace
}  // namespace tarvelon
