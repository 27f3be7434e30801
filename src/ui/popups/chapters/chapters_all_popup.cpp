#include "ui/popups/chapters/chapters_all_popup.h"

namespace tarvelon {

void ChaptersAllPopup::Awake() {
    _campaigns.Resize(_registry->AvailableCampaignWorldsIds().size(), _campaignTemplate, _campaignsRoot);
    for (CampaignBlockUIController* block : _campaigns) {
        _subscriptions += block->Chapters().CampaignChosen.Subscribe(this, &ChaptersAllPopup::CloseButtonEventHandler);
    }
}

void ChaptersAllPopup::OnEnable() {
    for (std::size_t i = 0; const int worldId : _registry->AvailableCampaignWorldsIds()) {
        _campaigns[i++]->Init(*_registry->GetWorldModel(worldId));
    }
    _scroll->ScrollTo(ActiveBlock());
}

void ChaptersAllPopup::FocusOnCurrentOrNextIfAvailableChapter() {
    if (CampaignChapters& chapters = ActiveBlock()->Chapters(); chapters.isVisible()) {
        chapters.FocusOnCurrentOrNextIfAvailableChapter();
    }
}

void ChaptersAllPopup::FocusOnCampaign(int worldId) {
    const auto& ids = _registry->AvailableCampaignWorldsIds();
    if (const auto found = std::ranges::find(ids, worldId); found != ids.end()) {
        _scroll->ScrollTo(_campaigns[found - ids.begin()]);
    }
}

CampaignBlockUIController* ChaptersAllPopup::ActiveBlock() const {
    return *std::ranges::find_if(_campaigns, &CampaignBlockUIController::IsActive);
}

}  // namespace tarvelon

#include "moc_chapters_all_popup.cpp"
