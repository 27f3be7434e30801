/*
 * Pays the present on either answer: declining gathers it plain and accepting gathers it doubled,
 * so an advertisement that fails still pays the plain amount.
 */
#include "ui/popups/bonuses/present_popup.h"

#include "services/mmp.h"
#include "toolkit/double_formater.h"

namespace tarvelon {

void PresentPopup::Awake() {
    BindButtons({_getButton, _get2xButton, _get2xNoAdsButton}, DoublingNotWatched);
}

void PresentPopup::OnEnable() {
    RewardedAdPopup::OnEnable();
    _value->SetText(DoubleFormater::GetFormatedValue(_bonusesService->PresentBonusValue()));
}

void PresentPopup::Decline() {
    _bonusesService->GatherPresentBonus(false);
}

void PresentPopup::Accept(bool /*watched*/) {
    _bonusesService->GatherPresentBonus(true);
    // Also reported when the pass made it free; the flag tells whether the pass is held.
    mmp::on_ad_watched_for_2x_collect_present(HasNoAdsPass());
}

}  // namespace tarvelon

#include "moc_present_popup.cpp"
