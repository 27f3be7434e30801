/*
 * Draws the holiness level and its progress, marks rewards not yet collected, and announces new
 * levels. Progress events redraw the badge and, on a level-up, also start an announcement that may
 * have to wait for a cut-scene. Closing the holiness popup updates only the reward mark, since
 * rewards may have been collected there.
 */
#include "ui/main_screen/sections/holiness_ui_controller.h"

#include "services/mmp.h"
#include "ui/popups/holiness/holiness_level_up_popup.h"
#include "ui/popups/holiness/holiness_popup.h"
#include "ui_framework/feedback.h"

namespace tarvelon {

void HolinessUIController::Refresh() {
    // A world without a rewards model has no holiness, so the badge is hidden and its contents are
    // left undrawn.
    const bool hasHoliness = _dataProvider->CurrentWorldModel().ActualCharacterLevelsRewardsModel() != nullptr;
    _holinessRoot->setVisible(hasHoliness);
    if (hasHoliness) {
        Redraw();
    }
}

void HolinessUIController::Awake() {
    BindPopup<HolinessPopup>(_holinessButton);
    OnClosed<HolinessPopup>([this] { ShowRewardsWaiting(); });
    _subscriptions +=
        _dataProvider->CharacterProgressUpdated.Subscribe(this, &HolinessUIController::OnCharacterProgressUpdated);
}

void HolinessUIController::OnCharacterProgressUpdated(bool characterLeveledUp) {
    // A hidden badge ends the handling here: nothing is redrawn, reported or announced, even for a
    // level-up.
    if (!_holinessRoot->isVisible()) {
        return;
    }
    Redraw();
    if (characterLeveledUp) {
        mmp::holiness_level_up(_dataProvider->CurrentCharacterLevel(), _dataProvider->CurrentWorldId());
        // The announcement has its own scope, so a second level reached during the same cut-scene
        // replaces the first and one popup appears, not two.
        _announcement.Restart(AnnounceLevel());
    }
}

// A cut-scene keeps the screen to itself and closes whatever popup it finds, so a level reached while one plays is
// announced once it is over; but after the finale the finish asks about the waiting rewards itself.
Task<> HolinessUIController::AnnounceLevel() {
    if (_cutscenesService->IsCutSceneRunningOrLoading()) {
        co_await WaitWhile([this] { return _cutscenesService->IsCutSceneRunningOrLoading(); });
        // This is asked only after a wait. With no cut-scene running, the level is announced
        // straight away.
        if (_dataProvider->IsCurrentWorldFinishedRewardAvailable()) {
            co_return;
        }
    }
    feedback::Play(_levelUpSoundId, true);
    Popups().Show<HolinessLevelUpPopup>();
}

void HolinessUIController::Redraw() {
    _holinessLevel->SetText(std::to_string(_dataProvider->CurrentCharacterLevel()));
    _holinessFill->SetFillAmount(_dataProvider->CharacterLevelProgress());
    ShowRewardsWaiting();
}

void HolinessUIController::ShowRewardsWaiting() {
    const auto gathered = std::ssize(_dataProvider->CurrentWorldState().GatharedCharacterLevelRewards);
    // One reward is due for each level: at level 4 with 3 gathered the mark is on, and with 4
    // gathered it is off. std::ssize gives a signed count, so the comparison does not mix signed
    // and unsigned numbers.
    const bool isWaiting = gathered < _dataProvider->CurrentCharacterLevel();
    _animator->SetBool("Active", isWaiting);
    _activeCounter->setVisible(isWaiting);
}

}  // namespace tarvelon

#include "moc_holiness_ui_controller.cpp"
