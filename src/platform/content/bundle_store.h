#pragma once

#include <filesystem>
#include <map>

#include "engine/event.h"
#include "engine/ports/i_bundles.h"
#include "engine/record.h"
#include "engine/task.h"
#include "platform/content/bundle_source.h"
#include "platform/content/packed_content.h"

namespace tarvelon {

/// The player's cache of bundles. A bundle holds templates, which are code, so a file is mounted only when its sum is
/// the one in the game's own catalogue: after a download, and again at every start.
class BundleStore final : public IBundles {
public:
    BundleStore(const IContent& content, std::unique_ptr<IBundleSource> source, std::filesystem::path cacheFolder);

    std::optional<std::int64_t> DownloadSize(std::string_view reference) override;
    DownloadHandle Download(std::string_view reference) override;
    void ClearCache() override;

    /// A download has made new assets loadable.
    Event<> Mounted;

private:
    struct Listing {
        std::int64_t size = 0;
        std::string sha256;
        TARVELON_RECORD(size, sha256)
    };

    struct Bundle {
        std::string fileName;
        Listing listing;
        std::optional<MountedPack> pack;
        std::shared_ptr<DownloadOperation> latestDownload;
    };

    Task<> RunDownload(Bundle& bundle);
    Task<> Install(Bundle& bundle);

    std::unique_ptr<IBundleSource> _source;
    std::filesystem::path _cacheFolder;
    std::map<std::string, Bundle, std::less<>> _bundles;
    TaskScope _downloads;
};

}  // namespace tarvelon
