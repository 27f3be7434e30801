/*
 * Shows one campaign with its tab, texts and chapters. Tab presses, restarts, opening the popup
 * and the jump to the next open campaign all end in ShowCampaign, which repaints every tab.
 * ShowCampaign also notes the main world of that moment, and OnEnable compares it with the present
 * one to see whether the last choice still holds.
 */
#include "ui/popups/chapters/chapters_popup.h"

#include "engine/waits.h"
#include "ui/popups/chapters/world_travel.h"

namespace tarvelon {

void ChaptersPopup::Construct(TarvelonWorldModelsRegistry& registry, IWorldsDataProvider& worlds,
                              IGameStateDataProvider& game) {
    _registry = &registry;
    _worlds = &worlds;
    _game = &game;
}

void ChaptersPopup::Awake() {
    _campaignUIButtons.Resize(_registry->AvailableCampaignWorldsIds().size(), _tabTemplate, _tabsRoot);
    for (CampaignUIButton* tab : _campaignUIButtons) {
        _subscriptions += tab->RequestCampaignChange.Subscribe(this, &ChaptersPopup::ShowCampaign);
    }
    _subscriptions += _chapters->ChapterEntered.Subscribe([this] { _routines.Start(CloseSoon()); });
    _subscriptions += _chapters->CampaignChosen.Subscribe(this, &ChaptersPopup::CloseButtonEventHandler);
    _subscriptions += _chapters->DownloadFailed.Subscribe(this, &ChaptersPopup::CloseButtonEventHandler);
    // The id is read when the event comes, so the campaign shown at that time is the one
    // repainted.
    _subscriptions += _chapters->Restarted.Subscribe([this] { ShowCampaign(_selectedWorldId); });
}

void ChaptersPopup::OnEnable() {
    // A player who looked at another campaign and left finds it again; one who moved on finds where they are.
    const bool isKept = _selectedWorldId >= 0 && _mainWorldIdWhenShown == _game->MainWorldId();
    ShowCampaign(isKept ? _selectedWorldId : _game->MainWorldId());
}

void ChaptersPopup::FocusOnNextAvailableCampaign() {
    // The registry's order decides between several candidates. With none, the campaign on show
    // stays.
    for (const int worldId : _registry->AvailableCampaignWorldsIds()) {
        if (_worlds->IsWorldUnlocked(worldId) && !_worlds->GetWorldData(worldId, false)->IsFinishRewardGathered()) {
            ShowCampaign(worldId);
            return;
        }
    }
}

void ChaptersPopup::ShowCampaign(int worldId) {
    _selectedWorldId = worldId;
    _mainWorldIdWhenShown = _game->MainWorldId();
    for (std::size_t i = 0; const int campaignId : _registry->AvailableCampaignWorldsIds()) {
        _campaignUIButtons[i++]->UpdateState(campaignId, campaignId == worldId);
    }
    _campaignName->SetKey(CampaignNameKey(worldId));
    _campaignDesc->SetKey(fmt::format("chapters_popup_desc_world_{}", worldId));
    _chapters->Show(worldId, WorldDownload::WhenOffline::AskToConnect);
}

Task<> ChaptersPopup::CloseSoon() {
    co_await Delay(UnlockChapterCloseTimeout);
    CloseButtonEventHandler();
}

}  // namespace tarvelon

#include "moc_chapters_popup.cpp"
