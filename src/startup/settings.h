#pragma once

#include <filesystem>
#include <optional>

#include "platform/content/bundle_source.h"
#include "platform/local/service_settings.h"

namespace tarvelon {

/// The settings file: one JSON object whose every key is optional. docs/settings.md describes them.
struct Settings : ServiceSettings {
    /// A folder on a web server with the files of the installation's bundles/. Empty: those files themselves.
    std::string bundles_url;
    /// A download from `bundles_url` that is slower fails.
    DownloadFloor slowest_download;

    TARVELON_DERIVED_RECORD(ServiceSettings, bundles_url, slowest_download)

    /// The defaults when there is no file. Throws `StartupError`.
    static Settings Load(const std::optional<std::filesystem::path>& file);

    /// Whether any service is on another machine.
    bool NeedsNetwork() const;
};

}  // namespace tarvelon
