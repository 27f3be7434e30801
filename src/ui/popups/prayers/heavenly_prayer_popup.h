#pragma once

#include "core/game/tarvelon_game_model.h"
#include "ui/popups/bonuses/rewarded_ad_popup.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The heavenly prayer that is on offer. A free one can only be taken; any other can also be left for later.
class HeavenlyPrayerPopup : public RewardedAdPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(RewardedAdPopup)
    TARVELON_FIELD(Button, getButton)
    TARVELON_FIELD(Button, getForADButton)
    TARVELON_FIELD(Button, refuseButton)
    TARVELON_FIELD(Button, closeButton)
    TARVELON_FIELD(Label, header)
    TARVELON_FIELD(Label, description)
    TARVELON_FIELD(Label, bottomDescription)
    TARVELON_FIELD(Sprite, topIcon)
    TARVELON_FIELD(Sprite, art)

public:
    void Construct(const TarvelonGameModel& gameModel) { _gameModel = &gameModel; }

    /// Shows the open offer, if there is one. Every opening does so too.
    void InitView();

protected:
    void Awake() override;
    void OnEnable() override;
    bool IsFree() const override { return _bonusesService->IsPrayersBonusFree() || HasNoAdsPass(); }
    void Decline() override;
    void Accept(bool watched) override;

private:
    const TarvelonGameModel* _gameModel = nullptr;
};

}  // namespace tarvelon
