/*
 * Shows the guardian's progress and reward, and opens its popup or an explanation on a tap. The
 * gauge is polled in Update, while readiness arrives through an event and is read afresh in
 * Refresh. The reward text is rewritten only when its remembered number is out of date.
 */
#include "ui/main_screen/sections/guardian_section.h"

#include "toolkit/double_formater.h"
#include "ui/popups/prayers/angel_guardian_popup.h"
#include "ui/popups/prayers/info_popup.h"
#include "ui_framework/feedback.h"

namespace tarvelon {

void GuardianSection::Refresh() {
    _angelGuardianActiveAnimator->SetBool("Active", _bonusesService->IsAngelGuardianAvailableToGather());
    UpdateAngelGuardianValue();
}

void GuardianSection::Awake() {
    Bind(_angelGuardianBtn, [this] { AngelGuardianBtnClick(); });
    _subscriptions += _bonusesService->AngelGuardianAvailableToGatherChanged.Subscribe(
        this, &GuardianSection::OnAvailableToGatherChanged);
}

void GuardianSection::Update() {
    _angelGuardianFill->SetFillAmount(_bonusesService->AngelGuardianProgressPercent());
    // Formatting is skipped while the stored reward stands still. With 120 remembered and 120 in
    // the state nothing happens; at 125 the text is redone and 125 remembered.
    if (_dataProvider->CurrentWorldState().AngelGuardianReward != _prevAngelsReward) {
        UpdateAngelGuardianValue();
    }
}

void GuardianSection::UpdateAngelGuardianValue() {
    _prevAngelsReward = _dataProvider->CurrentWorldState().AngelGuardianReward;
    _angelGuardianValue->SetText(DoubleFormater::GetFormatedValue(_bonusesService->AngelGuardianRewardValue()));
}

void GuardianSection::OnAvailableToGatherChanged(bool isAvailable) {
    _angelGuardianActiveAnimator->SetBool("Active", isAvailable);
    if (isAvailable) {
        // The sound belongs to the change to ready, so Refresh, which sets the same animator flag,
        // stays silent.
        feedback::Play(_angelGuardianReadySound, true);
    }
}

void GuardianSection::AngelGuardianBtnClick() {
    // Readiness is asked of the service at the tap, not taken from the animator, so the choice
    // does not depend on what is drawn.
    if (_bonusesService->IsAngelGuardianAvailableToGather()) {
        Popups().Show<AngelGuardianPopup>();
    } else {
        Popups().Show<InfoPopup>()->Init(InfoPopup::Info::AngelPrayers);
    }
}

}  // namespace tarvelon

#include "moc_guardian_section.cpp"
