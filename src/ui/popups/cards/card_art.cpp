#include "ui/popups/cards/card_art.h"

#include "engine/waits.h"
#include "services/downloads/dlc_helper.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

Task<> LoadCardArt(Sprite* sprite, std::string reference) {
    if (DLCHelper::CheckISDownloadRequired(reference) == DLCHelper::DLCDownloadState::Required) {
        sprite->SetSource("");
        const DownloadHandle download = DLCHelper::DownloadDependenciesAsync(reference);
        co_await WaitUntil([&download] { return download->IsDone(); });
        if (!download->Succeeded()) {
            co_return;
        }
    }
    sprite->SetSource(reference);
}

}  // namespace tarvelon
