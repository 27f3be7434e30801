/*
 * Paints one campaign's tab from the worlds' data, and answers a press by raising the id it was
 * last given.
 */
#include "ui/popups/chapters/campaign_ui_button.h"

namespace tarvelon {

void CampaignUIButton::Awake() {
    _button->OnClick(this, [this] { RequestCampaignChange.Raise(_campaignWorldId); });
}

void CampaignUIButton::UpdateState(int campaignWorldId, bool isSelected) {
    _campaignWorldId = campaignWorldId;
    const auto world = _worlds->GetWorldData(campaignWorldId, false);
    SetIsSelected(isSelected);
    // The selected campaign is not shown as locked, even when its world is not unlocked.
    SetIsLocked(!isSelected && !_worlds->IsWorldUnlocked(campaignWorldId));
    _button->SetInteractable(!isSelected && !IsLocked());
    _icon->SetSource(world->Model.MainCharacterHeadIcon.Reference);
    _progressFill->SetFillAmount(world->WorldCompletePercent());
}

}  // namespace tarvelon

#include "moc_campaign_ui_button.cpp"
