/*
 * Fills the popup for one finished set and keeps it from being closed during its first second.
 */
#include "ui/popups/cards/cards_set_reward_popup.h"

#include "engine/waits.h"
#include "ui/popups/cards/card_art.h"
#include "ui_framework/feedback.h"

namespace tarvelon {
namespace {

constexpr double AllowCloseTimeout = 1;
constexpr auto RewardSoundId = "reward_trumpet";

}  // namespace

void CardsSetRewardPopup::Init(std::string_view cardSetId) {
    // Started ahead of the lookup and outside its condition, so the popup becomes closable even
    // when the id matches no set and nothing else is filled in.
    _routines.Restart(AllowCloseLater());
    if (const auto* const set = _model->GetSetById(cardSetId)) {
        _setName->SetKey(set->SetId);
        _routines.Start(LoadCardArt(_setIcon, set->UnlockedIcon));
        _firstReward->Init({Reward::Gold, static_cast<double>(set->FinishGoldReward), {}});
        feedback::Play(RewardSoundId, true);
    }
}

Task<> CardsSetRewardPopup::AllowCloseLater() {
    _readyToCloseHolder->setVisible(false);
    co_await Delay(AllowCloseTimeout);
    _readyToCloseHolder->setVisible(true);
}

}  // namespace tarvelon

#include "moc_cards_set_reward_popup.cpp"
