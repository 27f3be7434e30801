/*
 * Wires the settings buttons to the stored game state, to other popups and to the device's URL
 * opener. Awake attaches the handlers once, and OnEnable sets what is shown from the state each
 * time. A tap on a switch writes the state first and then redraws from it, so the buttons keep no
 * value of their own.
 */
#include "ui/popups/settings/settings_popup.h"

#include "engine/engine.h"
#include "engine/ports/i_device.h"
#include "ui/popups/settings/about_popup.h"
#include "ui/popups/settings/select_lang_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

// Of the two buttons exactly one is visible, the one that leads to the other state: with isOn
// true, only turnOff is shown.
void ShowSwitch(Button* turnOn, Button* turnOff, bool isOn) {
    turnOn->setVisible(!isOn);
    turnOff->setVisible(isOn);
}

}  // namespace

void SettingsPopup::Awake() {
    BindSwitch(_turnOnMusicBtn, _turnOffMusicBtn, &IGameStateDataProvider::SetIsMusicOn);
    BindSwitch(_turnOnSoundBtn, _turnOffSoundBtn, &IGameStateDataProvider::SetIsSoundOn);
    BindSwitch(_turnOnVibroBtn, _turnOffVibroBtn, &IGameStateDataProvider::SetIsVibrationOn);
    _selectLangBtn->OnClick(this, [this] { _uiService->Popups().Show<SelectLangPopup>(); });
    _aboutBtn->OnClick(this, [this] { _uiService->Popups().Show<AboutPopup>(); });
    BindLinks();
}

void SettingsPopup::OnEnable() {
    ShowSwitches();
    _selectLangText->SetKey("language_own_name");
}

void SettingsPopup::BindSwitch(Button* turnOn, Button* turnOff, void (IGameStateDataProvider::*set)(bool)) {
    for (Button* button : {turnOn, turnOff}) {
        // isOn is worked out here, while binding, so each handler carries its own fixed value. A
        // tap on _turnOnMusicBtn calls SetIsMusicOn(true), and ShowSwitches then hides that button
        // and shows _turnOffMusicBtn.
        button->OnClick(this, [this, set, isOn = button == turnOn] {
            (_gameState->*set)(isOn);
            ShowSwitches();
        });
    }
}

void SettingsPopup::BindLinks() {
    _rateAppBtn->OnClick(this, [this] { engine::Port<IDevice>().OpenUrl(_gameModel->RateAppAndroidUrl); });
    _supportBtn->OnClick(this, [this] { engine::Port<IDevice>().OpenUrl(_gameModel->SupportUrl); });
    // The second argument is the flag that SocialLink checks before it pays. A renamed flag would
    // read as not set, and the gold could be paid again.
    _chatLink->Init(_gameModel->ChatUrl, "DiscordRewarded", _gameModel->ChatGoldReward);
    _picturesLink->Init(_gameModel->PicturesUrl, "InstagramRewarded", _gameModel->PicturesGoldReward);
    _songsLink->Init(_gameModel->SongsUrl, "SpotifyRewarded", _gameModel->SongsGoldReward);
    _clipsLink->Init(_gameModel->ClipsUrl, "TiktokRewarded", _gameModel->ClipsGoldReward);
}

void SettingsPopup::ShowSwitches() {
    ShowSwitch(_turnOnMusicBtn, _turnOffMusicBtn, _gameState->IsMusicOn());
    ShowSwitch(_turnOnSoundBtn, _turnOffSoundBtn, _gameState->IsSoundOn());
    ShowSwitch(_turnOnVibroBtn, _turnOffVibroBtn, _gameState->IsVibrationOn());
}

}  // namespace tarvelon

#include "moc_settings_popup.cpp"
