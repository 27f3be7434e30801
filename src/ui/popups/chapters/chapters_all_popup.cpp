/*
 * Lists the available campaigns in one scroll and brings the wanted one into view. The blocks are
 * made once in Awake and filled again at each OnEnable. Both follow the order of the registry's
 * ids, so a position in that list is also the index of a block.
 */
#include "ui/popups/chapters/chapters_all_popup.h"

#include "engine/log.h"

namespace tarvelon {

void ChaptersAllPopup::Awake() {
    _campaigns.Resize(_registry->AvailableCampaignWorldsIds().size(), _campaignTemplate, _campaignsRoot);
    for (CampaignBlockUIController* block : _campaigns) {
        // The list stays under the interstitial, and goes once the other campaign is there.
        _subscriptions += block->Chapters().CampaignEntered.Subscribe(this, &ChaptersAllPopup::CloseButtonEventHandler);
    }
}

void ChaptersAllPopup::OnEnable() {
    for (std::size_t i = 0; const int worldId : _registry->AvailableCampaignWorldsIds()) {
        _campaigns[i++]->Init(*_registry->GetWorldModel(worldId));
    }
    // Asked after the loop, because only then has every block been given its world.
    if (const auto* active = ActiveBlock()) {
        _scroll->ScrollTo(active);
    }
}

void ChaptersAllPopup::FocusOnCurrentOrNextIfAvailableChapter() {
    if (const auto* active = ActiveBlock(); active && active->Chapters().isVisible()) {
        active->Chapters().FocusOnCurrentOrNextIfAvailableChapter();
    }
}

void ChaptersAllPopup::FocusOnCampaign(int worldId) {
    const auto& ids = _registry->AvailableCampaignWorldsIds();
    // The third id found means the third block. An id that is not in the list leaves the scroll
    // where it is.
    if (const auto found = std::ranges::find(ids, worldId); found != ids.end()) {
        _scroll->ScrollTo(_campaigns[found - ids.begin()]);
    }
}

CampaignBlockUIController* ChaptersAllPopup::ActiveBlock() const {
    const auto found = std::ranges::find_if(_campaigns, &CampaignBlockUIController::IsActive);
    if (found == _campaigns.end()) {
        log::Error("The campaign being played is not in the list of campaigns");
        return nullptr;
    }
    return *found;
}

}  // namespace tarvelon

#include "moc_chapters_all_popup.cpp"
