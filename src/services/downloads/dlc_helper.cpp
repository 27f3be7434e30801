/*
 * Asks the bundle port whether an asset still has something to download, and starts that download
 * on request.
 */
#include "services/downloads/dlc_helper.h"

#include "engine/engine.h"

namespace tarvelon::DLCHelper {

DLCDownloadState CheckISDownloadRequired(std::string_view reference) {
    const auto size = engine::Port<IBundles>().DownloadSize(reference);
    if (!size) {
        return DLCDownloadState::Undefined;
    }
    // A listed bundle with size 0 has nothing left to fetch.
    return *size < 1 ? DLCDownloadState::NotRequired : DLCDownloadState::Required;
}

DownloadHandle DownloadDependenciesAsync(std::string_view reference) {
    return engine::Port<IBundles>().Download(reference);
}

}  // namespace tarvelon::DLCHelper
