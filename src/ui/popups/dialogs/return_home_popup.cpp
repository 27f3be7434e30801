/*
 * Takes the player to the main world on a yes, through SwitchWorldAfterAd, and closes the popup
 * without waiting for a result.
 */
#include "ui/popups/dialogs/return_home_popup.h"

#include "ui/popups/chapters/world_travel.h"

namespace tarvelon {

void ReturnHomePopup::Construct(IGameStateDataProvider& game, IAdsService& adsService) {
    _game = &game;
    _adsService = &adsService;
}

void ReturnHomePopup::OnYesButtonClick() {
    SwitchWorldAfterAd(*_adsService, *_game, _game->MainWorldId());
    CloseButtonEventHandler();
}

}  // namespace tarvelon

#include "moc_return_home_popup.cpp"
