/*
 * Fills the rows of the collectables list. Init stores the item, sets its picture and name, and
 * ends in the UpdateState of the derived row, which fills in the rest. A locked row names the
 * episode that opens it. An unlocked row asks the bonuses service for its status at each
 * UpdateState, and a press on the present gathers the reward and repaints the row.
 */
#include "ui/popups/collectables/collectable_rows.h"

#include <fmt/format.h>

#include "core/bonuses/i_world_bonuses_service.h"
#include "engine/text.h"
#include "ui/popups/rewards/reward_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

constexpr auto UnlocksInLangKey = "unlocked_in";
constexpr auto EpisodeIdKeyTemplate = "episode_{0}_id";

}  // namespace

void BaseCollectableItemUIController::Init(const CollectablesSetsModel::CollectableInfo& collectableInfo) {
    _info = collectableInfo;
    _icon->SetSource(_info.Icon.Reference);
    _name->SetKey(_info.NameLangKey());
    UpdateState();
}

void LockedCollectableItemUIController::UpdateState() {
    // The index counts from 0 and the keys from 1: index 2 gives episode_3_id.
    const std::string episodeKey = fmt::format(EpisodeIdKeyTemplate, _info.UnlockChapterIndex + 1);
    _lockDescription->SetText(Localize(UnlocksInLangKey) + ' ' + Localize(episodeKey));
}

void UnlockedCollectableItemUIController::Construct(IWorldBonusesService& bonusesService, UIService& uiService) {
    _bonusesService = &bonusesService;
    _uiService = &uiService;
}

void UnlockedCollectableItemUIController::UpdateState() {
    const CollectionStatus status = _bonusesService->GetCollectionStatus(_info.Id);
    // Both numbers are counted from the start of the current step: with a start of 10, a value of
    // 13 and a maximum of 20 it reads 3/10.
    _currentAmountValue->SetText(
        fmt::format("{}/{}", status.CurrentValue - status.StartAmount, status.MaxAmount - status.StartAmount));
    _currentAmountValue->setVisible(!status.IsMaxed());
    _maxValue->setVisible(status.IsMaxed());
    _progressFillImage->SetFillAmount(status.IsMaxed() ? 1 : status.Progress());
    _presentButton->setVisible(status.HasReward);
    _lockedPresent->setVisible(!status.HasReward);
}

void UnlockedCollectableItemUIController::Awake() {
    _presentButton->OnClick(this, &UnlockedCollectableItemUIController::TakePresent);
}

void UnlockedCollectableItemUIController::TakePresent() {
    const RewardInfo reward = _bonusesService->GatherCollectionReward(_info.Id);
    if (reward.RewardType != Reward::Empty) {
        _uiService->Popups().Show<RewardPopup>()->Init(reward, "collectables", _info.Id);
    }
    // Done for an empty reward too, so the button follows the service's present status.
    UpdateState();
}

}  // namespace tarvelon

#include "moc_collectable_rows.cpp"
