/*
 * Shows one level's reward and lets the player collect it. Init writes the fixed parts and stores
 * the level; UpdateState then asks the data provider for the reward's state and sets the look from
 * it. Gather goes through the bonuses service and calls UpdateState again, so the row follows the
 * provider and not a state of its own.
 */
#include "ui/popups/holiness/holiness_level_ui_item.h"

#include "ui/popups/holiness/holiness_texts.h"

namespace tarvelon {

void HolinessLevelUIItem::Construct(ICurrentWorldDataProvider& dataProvider, IWorldBonusesService& bonusesService) {
    _dataProvider = &dataProvider;
    _bonusesService = &bonusesService;
}

void HolinessLevelUIItem::Init(int level, const CharacterLevelReward& reward) {
    // UpdateState reads the stored level, so it is set before that call.
    _level = level;
    _icon->SetSource(reward.Icon);
    _rewardItemView->Init(reward.Reward);
    ShowHolinessLevel(level, *_levelCounter, *_levelName);
    _quote->SetKey("Holiness_qoute_" + std::to_string(level));
    UpdateState();
}

void HolinessLevelUIItem::UpdateState() {
    const RewardState state = _dataProvider->GetCharacterRewardState(_level);
    // The parts below keep their previous look in this case.
    if (state == RewardState::None) {
        log::Error("Cannot init character level with none state! Level = {}", _level);
        return;
    }
    _flag->SetGrey(state == RewardState::Locked);
    _icon->SetGrey(state == RewardState::Locked);
    _quote->setVisible(state != RewardState::Locked);
    _gatharedMark->setVisible(state == RewardState::Gathered);
    // Only the unlocked state enables the button and the animation; a locked or gathered reward
    // gets neither.
    _gatherRewardButton->SetInteractable(state == RewardState::Unlocked);
    _rewardAnimator->SetBool("Active", state == RewardState::Unlocked);
}

void HolinessLevelUIItem::Gather() {
    if (!_bonusesService->GatherCharacterReward(_level)) {
        log::Error("Cannot gather character reward at level {}", _level);
        return;
    }
    UpdateState();
}

}  // namespace tarvelon

#include "moc_holiness_level_ui_item.cpp"
