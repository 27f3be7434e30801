/*
 * Fills the shared offer with gold: accepting gathers the bonus, and declining tells the service
 * that it was refused.
 */
#include "ui/popups/bonuses/watch_ad_for_gold_popup.h"

#include "services/mmp.h"

namespace tarvelon {

void WatchADForGoldPopup::Awake() {
    BindButtons({_refuseButton, _watchAdButton, _getNoAdsButton}, AdNotWatched);
}

void WatchADForGoldPopup::OnEnable() {
    // The base must run too: it shows the buttons and clears an earlier block.
    RewardedAdPopup::OnEnable();
    _value->SetText(std::to_string(_bonusesService->ADGoldBonusValue()));
}

void WatchADForGoldPopup::Decline() {
    _bonusesService->RefuseADGoldBonus();
}

void WatchADForGoldPopup::Accept(bool /*watched*/) {
    _bonusesService->GatherADGoldBonus();
    mmp::on_ad_watched_for_gold(HasNoAdsPass());
}

}  // namespace tarvelon

#include "moc_watch_ad_for_gold_popup.cpp"
