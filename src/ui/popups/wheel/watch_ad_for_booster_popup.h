/*
 * Declares a popup that draws a prize, turns a wheel to its sector and then pays it out. Accept
 * leads to RotateAndGenerateReward, which plans the spin once and has Turn set the angle frame by
 * frame. Construct must come before Awake, since the sectors are filled from the prizes there.
 */
#pragma once

#include "core/game/tarvelon_game_model.h"
#include "services/audio/i_audio_service.h"
#include "ui/popups/bonuses/rewarded_ad_popup.h"
#include "ui/popups/wheel/booster_item_view.h"
#include "ui/popups/wheel/wheel_spin.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// The fortune wheel. The prize is drawn first, and the wheel then comes to rest on its sector. It has a sector for
/// each record of the boosters' template.
class WatchADForBoosterPopup : public RewardedAdPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(RewardedAdPopup)
    TARVELON_FIELD(Button, refuseButton)
    TARVELON_FIELD(Button, watchAdButton)
    TARVELON_FIELD(Button, getNoAdsButton)
    TARVELON_FIELD(QQuickItem, rotatingWheel)
    TARVELON_FIELD(QQuickItem, wheelRoot)
    TARVELON_FIELD(QQuickItem, wheelCenter)
    TARVELON_LIST(BoosterItemView, boosters)
    TARVELON_VALUE(float, rotationPerSecondMax, 720)
    TARVELON_VALUE(float, rotationAccelerationPerSec, 720)
    TARVELON_VALUE(float, rotationDeaccelerationPerSec, 720)
    TARVELON_VALUE(float, rotationBeforeStartStoppingMinSec, 1)
    TARVELON_VALUE(float, rotationBeforeStartStoppingMaxSec, 1)
    TARVELON_VALUE(float, wheelRootRotationScale, 1)
    TARVELON_VALUE(float, wheelRootRotationTransitionDuration, 1)
    TARVELON_TEXT(startSound, "wheel_booster_start")
    TARVELON_TEXT(loopSound, "wheel_booster_loop")
    TARVELON_TEXT(endSound, "wheel_booster_end")
    TARVELON_VALUE(float, loopSoundTimeout, 1.4f)

public:
    void Construct(const TarvelonGameModel& gameModel, IAudioService& audio);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Decline() override;
    // The spin is the same whether or not an advertisement was watched.
    void Accept(bool watched) override;

private:
    void FillSectors();
    // Draws a new random spinning time on each call, so one spin must keep to a single plan.
    WheelSpin PlanSpin(int sector) const;
    Task<> RotateAndGenerateReward();
    // The end is counted in seconds from the start time, not from the call.
    Task<> Turn(WheelSpin spin, double startTime, double until);
    void SetRotation(double angle);

    // Points into the game model, which must outlive the popup.
    const RewardTemplate* _prizes = nullptr;
    IAudioService* _audio = nullptr;
};

}  // namespace tarvelon
