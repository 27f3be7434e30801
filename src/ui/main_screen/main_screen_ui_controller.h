#pragma once

#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "ui/main_screen/fading_screen.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The game's one screen, which lies over the world. Its work is shared out among the `HudSection`s of its template;
/// it tells them when to show everything anew.
class MainScreenUIController : public FadingScreen {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(FadingScreen)
    TARVELON_FIELD(Button, chaptersBtn)
    TARVELON_FIELD(Button, holinessButton)
    TARVELON_FIELD(Sprite, eventScoreIcon)
    /// A popup is open, and the buttons make way for it.
    TARVELON_PROPERTY(bool, covered, Covered, false, )

public:
    void Construct(ICurrentWorldDataProvider& dataProvider, IGameStateDataProvider& gameState);

    void UpdateScreenState();
    void MarkUpgradesStale() override;
    void ShowReward(const RewardInfo& reward, const std::string& placement, const std::string& sourceId) override;

    Button* ChaptersBtn() const { return _chaptersBtn; }
    Button* HolinessButton() const { return _holinessButton; }
    Sprite* EventScoreTarget() const { return _eventScoreIcon; }

protected:
    void OnEnable() override;
    void OnDisable() override { _whileActive.Clear(); }
    void Update() override { SetCovered(_uiService->Popups().OpenedCount() > 0); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override { OnApplicationFocus(!isPaused); }

private:
    ICurrentWorldDataProvider* _dataProvider = nullptr;
    IGameStateDataProvider* _gameState = nullptr;
    Subscriptions _whileActive;
};

}  // namespace tarvelon
