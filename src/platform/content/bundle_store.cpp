/*
 * Mounts the catalogue's bundles from the cache folder and downloads those that are not there.
 * Whether a bundle's `pack` is set decides the rest: once it is, there is nothing to download and
 * a request ends at once. Otherwise `Download` starts `RunDownload`, which awaits `Install` and
 * turns its exceptions into the outcome on the shared handle. `Install` streams into a replacement
 * file, and commits and mounts it only after its sum has matched.
 */
#include "platform/content/bundle_store.h"

#include <QFile>

#include "engine/json.h"
#include "engine/log.h"
#include "toolkit/crypto.h"
#include "toolkit/file_replacement.h"

namespace tarvelon {
namespace {

using Outcome = DownloadOperation::Outcome;

constexpr std::string_view CataloguePath = "bundle_catalogue.json";

/// Nothing for an asset that ships with the game.
std::optional<std::string_view> BundleNameOf(std::string_view reference) {
    constexpr std::string_view Folder = "bundles/";
    if (!reference.starts_with(Folder)) {
        return std::nullopt;
    }
    reference.remove_prefix(Folder.size());
    // "bundles/winter/tree.png" gives "winter"; with no further slash, the whole rest is the name.
    return reference.substr(0, reference.find('/'));
}

/// Reads nothing that is not an ordinary file of the listed size: a device or a disk-sized file stands there as well.
bool FileMatches(const std::filesystem::path& path, std::int64_t size, const std::string& sha256) {
    std::error_code unreadable;
    // On failure `file_size` gives the largest unsigned number, which a listed size of -1 would
    // equal after the cast, so `unreadable` is checked as well.
    if (!std::filesystem::is_regular_file(path, unreadable) ||
        std::filesystem::file_size(path, unreadable) != static_cast<std::uintmax_t>(size) || unreadable) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    crypto::Sha256 sum;
    // Mapping spares a copy of the whole file in memory; reading it in is the fallback.
    const uchar* bytes = file.map(0, file.size());
    if (bytes) {
        sum.Add({reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(file.size())});
    } else {
        sum.Add(file.readAll().toStdString());
    }
    return sum.Hex() == sha256;
}

DownloadHandle Ended(Outcome outcome) {
    return std::make_shared<DownloadOperation>(outcome, outcome == Outcome::Succeeded ? 1.0f : 0.0f);
}

}  // namespace

BundleStore::BundleStore(const IContent& content, std::unique_ptr<IBundleSource> source,
                         std::filesystem::path cacheFolder)
    : _source(std::move(source)), _cacheFolder(std::move(cacheFolder)) {
    // Without a catalogue `value()` throws, and no store is made.
    for (const auto& [name, listing] : FromJson<std::map<std::string, Listing>>(content.Read(CataloguePath).value())) {
        Bundle& bundle = _bundles[name];
        bundle.fileName = name + ".rcc";
        bundle.listing = listing;
        // A file that does not match stays where it is, unmounted, until a download replaces it.
        if (FileMatches(_cacheFolder / bundle.fileName, listing.size, listing.sha256)) {
            bundle.pack.emplace(_cacheFolder / bundle.fileName);
        }
    }
}

std::optional<std::int64_t> BundleStore::DownloadSize(std::string_view reference) {
    const auto name = BundleNameOf(reference);
    if (!name) {
        return 0;
    }
    const auto entry = _bundles.find(*name);
    if (entry == _bundles.end()) {
        // An unknown bundle has no size, which `Download` tells apart from the 0 of one that needs
        // no download.
        return std::nullopt;
    }
    return entry->second.pack ? 0 : entry->second.listing.size;
}

// Leaves every `pack` as it is, so a mounted bundle still counts as present until the game ends;
// the next start finds its file gone.
void BundleStore::ClearCache() {
    for (const auto& [name, bundle] : _bundles) {
        std::error_code absent;
        std::filesystem::remove(_cacheFolder / bundle.fileName, absent);
    }
}

DownloadHandle BundleStore::Download(std::string_view reference) {
    if (const auto size = DownloadSize(reference); size.value_or(0) == 0) {
        return Ended(size ? Outcome::Succeeded : Outcome::Failed);
    }
    Bundle& bundle = _bundles.find(*BundleNameOf(reference))->second;
    // Requests made during a download share its handle; one made after a failure begins anew.
    if (!bundle.latestDownload || bundle.latestDownload->IsDone()) {
        bundle.latestDownload = std::make_shared<DownloadOperation>();
        // The coroutine keeps this reference while it waits. It stays valid because a map does not
        // move its entries, and none are added or removed after the constructor.
        _downloads.Start(RunDownload(bundle));
    }
    return bundle.latestDownload;
}

Task<> BundleStore::RunDownload(Bundle& bundle) {
    try {
        co_await Install(bundle);
        bundle.latestDownload->Status = Outcome::Succeeded;
        // Raised after the pack is mounted, so that listeners can load the new assets straight
        // away.
        Mounted.Raise();
    } catch (const std::runtime_error& failure) {
        log::Warning("Cannot download {}: {}", bundle.fileName, failure.what());
        bundle.latestDownload->Status = Outcome::Failed;
    }
}

Task<> BundleStore::Install(Bundle& bundle) {
    const auto path = _cacheFolder / bundle.fileName;
    create_directories(_cacheFolder);
    FileReplacement file(path);
    crypto::Sha256 sum;
    const ByteSink store = [&](std::string_view bytes) {
        // The size is checked before writing: with 100 bytes listed and 80 stored, a piece of 30
        // is refused and never reaches the file.
        if (file.Size() + std::ssize(bytes) > bundle.listing.size || !file.Write(bytes)) {
            return false;
        }
        sum.Add(bytes);
        // A fraction in spite of its name: 300 of 1200 bytes give 0.25.
        bundle.latestDownload->PercentComplete =
            static_cast<float>(file.Size()) / static_cast<float>(bundle.listing.size);
        return true;
    };
    auto fetch = _source->Fetch(bundle.fileName, store);
    const std::string error = co_await fetch;
    // The file's own error comes first, because a failed write also makes the sink refuse, and the
    // source would then blame a lack of room. A file that is cut short shows up only in its sum.
    if (!file.Error().empty() || !error.empty() || sum.Hex() != bundle.listing.sha256) {
        throw std::runtime_error(!file.Error().empty() ? file.Error()
                                 : error.empty()       ? "it is not the file that the catalogue lists"
                                                       : error);
    }
    if (!file.Commit()) {
        throw std::runtime_error(file.Error());
    }
    // The pack is read from its final path, so this must follow the commit.
    bundle.pack.emplace(path);
}

}  // namespace tarvelon
