/*
 * Declares a popup that reads the current world on enabling and finishes it on the button's click.
 * Awake ties the button to its handler, and Construct must have supplied the providers by the time
 * either path runs.
 */
#pragma once

#include "ads/i_ads_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The end of an episode. Its one way out takes the gold and leads home.
class FinishExtraWorldPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Button, finishButton)
    TARVELON_FIELD(Sprite, finishArt)
    TARVELON_FIELD(QQuickItem, rewardRoot)
    TARVELON_FIELD(Label, rewardValue)

public:
    // Addresses are stored, so the three objects must outlive the popup.
    void Construct(ICurrentWorldDataProvider& world, IGameStateDataProvider& game, IAdsService& adsService);

protected:
    void Awake() override { _finishButton->OnClick(this, &FinishExtraWorldPopup::OnFinishButtonClick); }
    void OnEnable() override;

private:
    // Finishes the world, reports it, closes the popup and then asks for the switch, in that
    // order.
    void OnFinishButtonClick();

    ICurrentWorldDataProvider* _world = nullptr;
    IGameStateDataProvider* _game = nullptr;
    IAdsService* _adsService = nullptr;
};

}  // namespace tarvelon
