/*
 * Decides which popup meets the player when the screen arrives, a cut-scene finishes, an upgrade
 * is bought or the absence income is asked for. The ways to the end of a world meet in
 * ShowFinishWorldPopupIfNeeded, which may put a question about unclaimed rewards first. Two scopes
 * keep the flows apart: _lateFinish holds the one pending finish, which a restart replaces, and
 * _tasks holds the question and is checked so that a second one cannot start.
 */
#include "ui/main_screen/sections/arrivals_section.h"

#include "services/mmp.h"
#include "ui/popups/dialogs/yes_no_popup.h"
#include "ui/popups/finish/finish_extra_world_popup.h"
#include "ui/popups/finish/finish_game_popup.h"
#include "ui/popups/holiness/holiness_popup.h"
#include "ui/popups/welcome_back/welcome_back_popup.h"

namespace tarvelon {

void ArrivalsSection::Awake() {
    _subscriptions += _screen->Arrived.Subscribe(this, &ArrivalsSection::OnArrived);
    _subscriptions +=
        _cutscenesService->CutsceneFinished.Subscribe(this, &ArrivalsSection::ShowFinishWorldPopupIfNeeded);
    _subscriptions +=
        _dataProvider->AbsenceIncomeAcceptRequested.Subscribe(this, &ArrivalsSection::OnAbsenceIncomeAcceptRequested);
    _subscriptions += _dataProvider->UpgradeBought.Subscribe(this, &ArrivalsSection::OnUpgradeBought);
}

// Until the income of an absence is taken the world stands still and is not saved, so it goes before the finish.
void ArrivalsSection::OnArrived() {
    if (_dataProvider->HasAbsenceIncome()) {
        // The popup opens at once, as the argument is evaluated; only the finish waits for it to
        // close.
        _lateFinish.Restart(FinishWorldAfter(ShowWelcomeBackPopup()));
    } else {
        ShowFinishWorldPopupIfNeeded();
    }
}

void ArrivalsSection::OnAbsenceIncomeAcceptRequested() {
    // A request during a block is dropped. If the income is still there when the screen next
    // arrives, OnArrived shows the popup then.
    if (!IsInputBlocked()) {
        ShowWelcomeBackPopup();
    }
}

// The finale can play before the hero's last levels are bought, and then no cut-scene is left to lead to the finish.
void ArrivalsSection::OnUpgradeBought() {
    if (_dataProvider->IsCurrentWorldFinishedRewardAvailable()) {
        // Several purchases in a row leave a single wait, since each restart drops the one before.
        _lateFinish.Restart(FinishWorldOnAClearScreen());
    }
}

Task<> ArrivalsSection::FinishWorldOnAClearScreen() {
    co_await WaitForClearScreen();
    // The screen may have begun to fade out during the wait. Nothing is shown then, and the next
    // arrival checks for the finish again.
    if (!IsInputBlocked()) {
        ShowFinishWorldPopupIfNeeded();
    }
}

Task<> ArrivalsSection::FinishWorldAfter(WelcomeBackPopup* welcomeBack) {
    co_await welcomeBack->WaitForCloseAsync();
    auto finish = FinishWorldOnAClearScreen();
    co_await finish;
}

WelcomeBackPopup* ArrivalsSection::ShowWelcomeBackPopup() {
    const auto& state = _dataProvider->CurrentWorldState();
    auto* popup = Popups().Show<WelcomeBackPopup>();
    popup->Init(state.AbsenceDuration, state.AbsenceIncome);
    return popup;
}

bool ArrivalsSection::ShowFinishWorldPopupIfNeeded() {
    // While the question is up _tasks is busy, so a finished cut-scene or a purchase cannot open
    // the finish popup over it.
    if (!_dataProvider->IsCurrentWorldFinishedRewardAvailable() || _tasks.IsBusy()) {
        return false;
    }
    // With the finish popup already open the question is left out, as it only makes sense before
    // it.
    if (_dataProvider->IsAnyCharacterRewardAvailable() && !Popups().IsOpened<FinishGamePopup>()) {
        _tasks.Start(AskAboutUnclaimedRewards());
        return false;
    }
    ShowFinishWorldPopup();
    return true;
}

// However the question is closed, the finish popup follows: a finished world has no other way on.
Task<> ArrivalsSection::AskAboutUnclaimedRewards() {
    // Shared with the callback, which the popup may hold for longer than this coroutine lives. It
    // starts as false, so closing the question without an answer counts as a no.
    const auto wantsToClaim = std::make_shared<bool>(false);
    auto* question = Popups().Show<YesNoPopup>();
    question->Init(UnclaimedRewardsPopupHeaderKey, UnclaimedRewardsPopupHDescKey,
                   [wantsToClaim](bool isYes) { *wantsToClaim = isYes; });
    co_await question->WaitForCloseAsync();
    if (*wantsToClaim) {
        // The finish popup waits until the player has closed this one, which leaves time to claim.
        co_await Popups().Show<HolinessPopup>()->WaitForCloseAsync();
    }
    ShowFinishWorldPopup();
}

void ArrivalsSection::ShowFinishWorldPopup() {
    // Other worlds get their own popup and return here, so they are neither reported nor able to
    // mark the game as finished.
    if (!_dataProvider->IsMainWorld()) {
        Popups().Show<FinishExtraWorldPopup>();
        return;
    }
    mmp::on_main_world_finished(_dataProvider->CurrentWorldId());
    // A negative NextWorldId means that no world follows, so finishing this one finishes the game.
    // The flag is set before the popup opens, so it already holds if the popup asks for it.
    if (!_gameState->WasGameFinished() && _dataProvider->CurrentWorldModel().NextWorldId < 0) {
        _gameState->SetWasGameFinished(true);
    }
    Popups().Show<FinishGamePopup>();
}

}  // namespace tarvelon

#include "moc_arrivals_section.cpp"
