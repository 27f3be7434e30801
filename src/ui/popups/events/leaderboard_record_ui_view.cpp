/*
 * Turns a record, its place and its prize into a row's texts, pictures and shield button. Init can
 * run again on the same view, and it leaves behind the id that the click handler reads later.
 * Construct must come first, since UpdateState reads the registry.
 */
#include "ui/popups/events/leaderboard_record_ui_view.h"

#include "core/leaderboard/leaderboards_models_registry.h"
#include "ui/popups/events/medals.h"
#include "ui/popups/shields/shield_view_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void LeaderboardRecordUIView::Construct(const LeaderboardsModelsRegistry& leaderboards, UIService& uiService) {
    _leaderboardsModelsRegistry = &leaderboards;
    _uiService = &uiService;
}

void LeaderboardRecordUIView::Init(int place, const LeaderboardUserRecord& record, const RewardSet& prize) {
    _currentPlace->SetText(std::to_string(place));
    _medal->SetSource(MedalOf(place));
    RewardItemView::ShowAll(_rewardItemViews, prize.Rewards);
    // Only the first reward counts: a shield in second place leaves the id empty and the button
    // inert.
    _shieldRewardId = prize.First().RewardType == Reward::Shield ? prize.First().RewardItemId : "";
    _shieldButton->SetInteractable(!_shieldRewardId.empty());
    UpdateState(record);
}

void LeaderboardRecordUIView::Awake() {
    // The id is read at the click, so the popup gets the shield from the latest Init.
    _shieldButton->OnClick(
        this, [this] { _uiService->Popups().Show<ShieldViewPopup>()->Init(_shieldRewardId, false, true); });
}

void LeaderboardRecordUIView::UpdateState(const LeaderboardUserRecord& record) {
    SetIsPlayer(record.IsPlayer());
    _currentScore->SetText(std::to_string(record.Score));
    // The player is tested first and so needs no entry among the registry's actors.
    if (record.IsPlayer()) {
        _icon->SetSource(_leaderboardsModelsRegistry->PlayerIconReference);
        _name->SetKey("leaderboard_you");
    } else if (const auto* const rival = _leaderboardsModelsRegistry->GetActor(record.Id)) {
        _icon->SetSource(rival->IconReference);
        _name->SetKey(rival->NameKey);
    } else {
        // An unknown id clears what an earlier record may have left here.
        _icon->SetSource("");
        _name->SetText("");
    }
}

}  // namespace tarvelon

#include "moc_leaderboard_record_ui_view.cpp"
