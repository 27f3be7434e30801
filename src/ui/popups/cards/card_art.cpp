/*
 * Puts card drawings on sprites, first waiting for a download when one is required; a card back is
 * looked up by rarity and then loaded the same way.
 */
#include "ui/popups/cards/card_art.h"

#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/waits.h"
#include "services/downloads/dlc_helper.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

Task<> LoadCardArt(Sprite* sprite, std::string reference) {
    if (DLCHelper::CheckISDownloadRequired(reference) == DLCHelper::DLCDownloadState::Required) {
        // Nothing of an earlier card shows while the download runs.
        sprite->SetSource("");
        const DownloadHandle download = DLCHelper::DownloadDependenciesAsync(reference);
        co_await WaitUntil([&download] { return download->IsDone(); });
        if (!download->Succeeded()) {
            co_return;
        }
    }
    sprite->SetSource(reference);
}

Task<> LoadCardBack(Sprite* sprite, const std::vector<std::string>& backsByRarity, int rarity) {
    const std::string* back = ItemAt(backsByRarity, rarity);
    if (!back) {
        log::Error("There is no card back for rarity {}", rarity);
        sprite->SetSource("");
        co_return;
    }
    // The reference is copied into the call, so the list is not needed during the wait.
    co_await LoadCardArt(sprite, *back);
}

}  // namespace tarvelon
