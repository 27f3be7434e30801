/*
 * Declares a popup that holds no settings itself: it reads them from the game state, writes them
 * back there, and takes its links and reward amounts from the game model. Construct has to run
 * before Awake, because Awake reads the model while it binds the links.
 */
#pragma once

#include "core/game/i_game_state_data_provider.h"
#include "core/game/tarvelon_game_model.h"
#include "ui/popups/settings/social_link.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// Music, sounds, vibration and language, and the ways to the game's pages.
class SettingsPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Button, turnOnMusicBtn)
    TARVELON_FIELD(Button, turnOffMusicBtn)
    TARVELON_FIELD(Button, turnOnSoundBtn)
    TARVELON_FIELD(Button, turnOffSoundBtn)
    TARVELON_FIELD(Button, turnOnVibroBtn)
    TARVELON_FIELD(Button, turnOffVibroBtn)
    TARVELON_FIELD(Button, selectLangBtn)
    TARVELON_FIELD(Button, aboutBtn)
    TARVELON_FIELD(Button, rateAppBtn)
    TARVELON_FIELD(Button, supportBtn)
    TARVELON_FIELD(Label, selectLangText)
    TARVELON_FIELD(SocialLink, chatLink)
    TARVELON_FIELD(SocialLink, picturesLink)
    TARVELON_FIELD(SocialLink, songsLink)
    TARVELON_FIELD(SocialLink, clipsLink)

public:
    void Construct(const TarvelonGameModel& gameModel, IGameStateDataProvider& gameState) {
        _gameModel = &gameModel;
        _gameState = &gameState;
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // `set` is the setter that both buttons of a pair share; they differ only in the value that
    // they pass to it.
    void BindSwitch(Button* turnOn, Button* turnOff, void (IGameStateDataProvider::*set)(bool));
    void BindLinks();
    void ShowSwitches();

    // Both pointers come from references given to Construct, so the objects behind them must
    // outlive the popup's use of them.
    const TarvelonGameModel* _gameModel = nullptr;
    IGameStateDataProvider* _gameState = nullptr;
};

}  // namespace tarvelon
