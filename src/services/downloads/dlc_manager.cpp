/*
 * Walks the background list in one coroutine, downloading what is still required and updating the
 * progress and the count that the getters report.
 */
#include "services/downloads/dlc_manager.h"

#include "engine/log.h"
#include "engine/waits.h"
#include "services/downloads/dlc_helper.h"

namespace tarvelon {

void DLCManager::Initialize() {
    _tasks.Start(Walk());
}

Task<> DLCManager::Walk() {
    const auto& references = _referencesModel.BackgroundDownloadRefs;
    for (std::size_t index = 0; index < references.size(); ++index) {
        co_await WaitUntil([this] { return _device.IsInternetReachable(); });
        if (DLCHelper::CheckISDownloadRequired(references[index]) == DLCHelper::DLCDownloadState::Required) {
            co_await Download(index);
            // A failed download counts too, because `Download` logs the failure and returns
            // normally.
            ++_readyCount;
            co_await NextFrame();
        }
    }
    // An empty list gets here without any wait.
    _isAllReady = true;
}

Task<> DLCManager::Download(std::size_t index) {
    const DownloadHandle download =
        DLCHelper::DownloadDependenciesAsync(_referencesModel.BackgroundDownloadRefs[index]);
    while (!download->IsDone()) {
        // Refreshed once a frame, and set back to 0 after a success.
        _progress = download->PercentComplete;
        co_await NextFrame();
    }
    if (download->Succeeded()) {
        _progress = 0;
    } else {
        log::Error("Something went wrong on downloading DLC #{}", index);
    }
}

}  // namespace tarvelon
