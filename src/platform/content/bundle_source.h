#pragma once

#include <filesystem>
#include <string>

#include "engine/interface.h"
#include "engine/record.h"
#include "platform/network/http_client.h"

namespace tarvelon {

/// The slowest that a download may go.
struct DownloadFloor {
    double bytes_per_second = 4096;
    double seconds = 30;

    TARVELON_RECORD(bytes_per_second, seconds)
};

/// Where bundles come from.
class IBundleSource : public Interface {
public:
    /// Streams the file into `sink`, which must outlive the task. Gives what went wrong, or an empty text.
    virtual Task<std::string> Fetch(std::string fileName, const ByteSink& sink) = 0;
};

/// The bundles that were installed with the game, read a slice a frame.
class InstalledBundles final : public IBundleSource {
public:
    explicit InstalledBundles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    Task<std::string> Fetch(std::string fileName, const ByteSink& sink) override;

private:
    std::filesystem::path _folder;
};

/// The same files on any web server.
class WebBundles final : public IBundleSource {
public:
    /// A download slower than `floor` over any span of it fails, so that the next start tries again.
    WebBundles(HttpClient& http, std::string folderUrl, const DownloadFloor& floor)
        : _http(http), _folderUrl(std::move(folderUrl)), _floor(floor) {}

    Task<std::string> Fetch(std::string fileName, const ByteSink& sink) override;

private:
    HttpClient& _http;
    std::string _folderUrl;
    DownloadFloor _floor;
};

}  // namespace tarvelon
