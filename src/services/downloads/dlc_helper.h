#pragma once

#include <string_view>

#include "engine/ports/i_bundles.h"

/// Whether an asset must be downloaded before it can be loaded, and its download.
namespace tarvelon::DLCHelper {

enum class DLCDownloadState { Undefined, Required, NotRequired };

/// The catalogue ships with the game, so the answer comes at once. `Undefined` for a bundle that it does not list.
DLCDownloadState CheckISDownloadRequired(std::string_view reference);

/// Starts the download of the asset's bundle, or joins the running one. Dropping the handle releases it; the
/// download goes on.
DownloadHandle DownloadDependenciesAsync(std::string_view reference);

}  // namespace tarvelon::DLCHelper
