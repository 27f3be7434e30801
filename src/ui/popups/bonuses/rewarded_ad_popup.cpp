#include "ui/popups/bonuses/rewarded_ad_popup.h"

#include "ads/ads.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void RewardedAdPopup::Construct(IShopService& shopService, IWorldBonusesService& bonusesService) {
    _shopService = &shopService;
    _bonusesService = &bonusesService;
}

void RewardedAdPopup::CloseButtonEventHandler() {
    if (!_isWatching && !_isBlocked) {
        BasePopup::CloseButtonEventHandler();
    }
}

void RewardedAdPopup::BindButtons(const Buttons& buttons, const char* missedLine) {
    _buttons = buttons;
    _missedLine = missedLine;
    _buttons.decline->OnClick(this, &RewardedAdPopup::OnDeclined);
    _buttons.watch->OnClick(this, [this] { _tasks.Restart(Watch()); });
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
    Decline();
    CloseButtonEventHandler();
}

void RewardedAdPopup::OnAccepted(bool watched) {
    Accept(watched);
    CloseButtonEventHandler();
}

Task<> RewardedAdPopup::Watch() {
    // A watch waits for as long as no advertisement is ready, and the player could not leave meanwhile.
    bool watched = false;
    if (ads::instance().is_rewarded_ads_available()) {
        SetWatching(true);
        watched = co_await ads::instance().watch_rewarded_and_wait();
        SetWatching(false);
    }
    if (watched) {
        OnAccepted(true);
    } else {
        log::Info(_missedLine);
        OnDeclined();
    }
}

void RewardedAdPopup::SetWatching(bool isWatching) {
    _isWatching = isWatching;
    _buttons.decline->SetInteractable(!isWatching);
    _buttons.watch->SetInteractable(!isWatching);
}

}  // namespace tarvelon

#include "moc_rewarded_ad_popup.cpp"
