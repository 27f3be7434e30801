/*
 * Runs an offer from showing its buttons to closing. An answer goes down one of two paths, decline
 * or accept, which call the subclass's hook first and then ask to close. Watching is a coroutine
 * that waits for the advertisement and joins one of those paths with the result. A subclass must
 * bind its buttons before the popup is first enabled, since enabling shows them, and an override
 * of OnEnable has to call this one.
 */
#include "ui/popups/bonuses/rewarded_ad_popup.h"

#include "ads/ads.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void RewardedAdPopup::Construct(IShopService& shopService, IWorldBonusesService& bonusesService) {
    _shopService = &shopService;
    _bonusesService = &bonusesService;
}

void RewardedAdPopup::CloseButtonEventHandler() {
    if (MayLeave() && !_isBlocked) {
        BasePopup::CloseButtonEventHandler();
    }
}

void RewardedAdPopup::BindButtons(const Buttons& buttons, const char* missedLine) {
    _buttons = buttons;
    _missedLine = missedLine;
    _buttons.decline->OnClick(this, &RewardedAdPopup::OnDeclined);
    _buttons.watch->OnClick(this, [this] { _watch.Restart(Watch()); });
    // False, since no advertisement was played.
    _buttons.free->OnClick(this, [this] { OnAccepted(false); });
}

void RewardedAdPopup::OnEnable() {
    _isBlocked = false;
    ShowButtons();
    // The pass may be bought in a popup above this one.
    _popupCloses = _uiService->Popups().WindowClosed.Subscribe([this](const BaseWindow* closed) {
        if (closed != this && HasNoAdsPass()) {
            ShowButtons();
        }
    });
}

void RewardedAdPopup::OnDisable() {
    _popupCloses.Reset();
    StopWaitingForAd();
}

void RewardedAdPopup::ShowButtons() {
    _buttons.decline->setVisible(!_isBlocked && !IsFree());
    _buttons.watch->setVisible(!_isBlocked && !IsFree());
    _buttons.free->setVisible(!_isBlocked && IsFree());
}

void RewardedAdPopup::BlockClosing() {
    _isBlocked = true;
    ShowButtons();
}

void RewardedAdPopup::OnDeclined() {
    if (!MayLeave()) {
        return;
    }
    // Ends a pending wait so that it cannot answer a second time. When Watch itself calls this
    // method, its flag is already down and nothing is cancelled.
    StopWaitingForAd();
    Decline();
    CloseButtonEventHandler();
}

void RewardedAdPopup::OnAccepted(bool watched) {
    Accept(watched);
    CloseButtonEventHandler();
}

Task<> RewardedAdPopup::Watch() {
    // The watch button may still look ready for a moment after the last advertisement has gone: the offer then waits.
    SetWatching(true);
    const bool watched = co_await ads::instance().watch_rewarded_and_wait();
    // Cleared before either answer, because MayLeave could otherwise refuse to decline or to
    // close.
    SetWatching(false);
    if (watched) {
        OnAccepted(true);
    } else {
        log::Info(_missedLine);
        OnDeclined();
    }
}

void RewardedAdPopup::SetWatching(bool isWatching) {
    _isWatching = isWatching;
    _buttons.watch->SetInteractable(!isWatching);
}

bool RewardedAdPopup::MayLeave() const {
    return !_isWatching || ads::instance().is_waiting_for_rewarded();
}

void RewardedAdPopup::StopWaitingForAd() {
    if (_isWatching && ads::instance().is_waiting_for_rewarded()) {
        // This task first, so that the watch that is stopped does not count as declined.
        _watch.CancelAll();
        ads::instance().stop_waiting_for_rewarded();
        // The cancelled task does not reach its own reset, so the watch button is made usable
        // again here.
        SetWatching(false);
    }
}

}  // namespace tarvelon

#include "moc_rewarded_ad_popup.cpp"
