/*
 * Runs one download at a time as a task that polls it once a frame and paints the progress. Begin
 * starts the task, and Download reports through onDone when it has ended. The flag and the
 * visibility change together in SetDownloading.
 */
#include "ui/popups/chapters/world_download.h"

#include "engine/waits.h"
#include "services/downloads/dlc_helper.h"
#include "ui/popups/chapters/world_travel.h"
#include "ui/popups/dialogs/wait_for_connection_popup.h"

namespace tarvelon {

void WorldDownload::Construct(UIService& uiService, IDevice& device) {
    _uiService = &uiService;
    _device = &device;
}

bool WorldDownload::IsRequired(const TarvelonWorldModel& world) {
    // A world that is not a DLC, or has no first level view, needs no download.
    const std::string* first = world.IsDLC ? world.FirstLevelView() : nullptr;
    return first && DLCHelper::CheckISDownloadRequired(*first) != DLCHelper::DLCDownloadState::NotRequired;
}

void WorldDownload::Begin(const TarvelonWorldModel& world, WhenOffline whenOffline, std::function<void(bool)> onDone) {
    if (const std::string* first = world.FirstLevelView()) {
        _tasks.Restart(Download(*first, whenOffline, std::move(onDone)));
    } else {
        // Without a level to fetch there is nothing to wait for, so the caller hears of the
        // failure before Begin returns.
        onDone(false);
    }
}

void WorldDownload::Abandon() {
    // A cancelled task does not reach its own end, so the display has to be hidden here.
    _tasks.CancelAll();
    SetDownloading(false);
}

Task<> WorldDownload::Download(std::string reference, WhenOffline whenOffline, std::function<void(bool)> onDone) {
    SetDownloading(true);
    ShowProgress(0);
    co_await NextFrame();
    // With Fail the download is tried at once, and its result tells the caller. With AskToConnect
    // it is tried once the popup closes.
    if (whenOffline == WhenOffline::AskToConnect && !_device->IsInternetReachable()) {
        co_await _uiService->Popups().Show<WaitForConnectionPopup>()->WaitForCloseAsync();
    }
    const DownloadHandle download = DLCHelper::DownloadDependenciesAsync(reference);
    while (!download->IsDone()) {
        ShowProgress(download->PercentComplete);
        co_await NextFrame();
    }
    SetDownloading(false);
    onDone(download->Succeeded());
}

void WorldDownload::SetDownloading(bool isDownloading) {
    _isDownloading = isDownloading;
    setVisible(isDownloading);
}

void WorldDownload::ShowProgress(float share) {
    _downloadProgressFill->SetFillAmount(share);
    _downloadProgressPrecent->SetText(PercentText(share));
}

}  // namespace tarvelon

#include "moc_world_download.cpp"
