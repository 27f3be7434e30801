/*
 * Declares a popup whose yes button starts the way home, using the two services that Construct
 * stores.
 */
#pragma once

#include "ads/i_ads_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "ui_framework/windows/base_popup.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// Asks before leaving an episode or an event for the campaign.
class ReturnHomePopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Button, yesButton)

public:
    void Construct(IGameStateDataProvider& game, IAdsService& adsService);

protected:
    void Awake() override { _yesButton->OnClick(this, &ReturnHomePopup::OnYesButtonClick); }

private:
    void OnYesButtonClick();

    // Neither service is owned. Both are null until Construct, which must run before the button
    // can be clicked.
    IGameStateDataProvider* _game = nullptr;
    IAdsService* _adsService = nullptr;
};

}  // namespace tarvelon
