/*
 * Pays out the angel guardian's bonus, plain or doubled. Awake hands the three buttons to the base
 * popup, whose answer arrives in Decline or Accept, and both of these end in Gather.
 */
#include "ui/popups/prayers/angel_guardian_popup.h"

#include "services/mmp.h"
#include "toolkit/double_formater.h"
#include "ui_framework/feedback.h"

namespace tarvelon {

void AngelGuardianPopup::Awake() {
    BindButtons({_getButton, _get2xButton, _get2xNoAdsButton}, DoublingNotWatched);
}

void AngelGuardianPopup::OnEnable() {
    RewardedAdPopup::OnEnable();
    _valueText->SetText(DoubleFormater::GetFormatedValue(_bonusesService->AngelGuardianRewardValue()));
}

// Turning down the doubling does not forfeit the bonus; it is gathered at its plain value.
void AngelGuardianPopup::Decline() {
    Gather(false);
}

void AngelGuardianPopup::Accept(bool /*watched*/) {
    Gather(true);
    mmp::on_ad_watched_for_2x_angel_guardian_prayers(HasNoAdsPass());
}

void AngelGuardianPopup::Gather(bool doubled) {
    _bonusesService->GatherAngelGuardianBonus(doubled);
    feedback::Play(_collectSound, true);
}

}  // namespace tarvelon

#include "moc_angel_guardian_popup.cpp"
