/*
 * Runs a wheel whose prize is known before it turns. Accept starts one task that turns the wheel
 * up to its braking, swaps the sounds, lets it come to rest, hands over the prize and closes the
 * popup. Both stretches of turning read the angle from one plan and one start time, so they join
 * without a jump.
 */
#include "ui/popups/wheel/watch_ad_for_booster_popup.h"

#include "engine/engine.h"
#include "services/mmp.h"
#include "ui/popups/rewards/reward_popup.h"
#include "ui_framework/windows/ui_service.h"
#include "view/animation/tween.h"

namespace tarvelon {
namespace {

/// Long enough to see where the wheel has stopped before the prize covers it.
constexpr double RestSeconds = 0.5;

}  // namespace

void WatchADForBoosterPopup::Construct(const TarvelonGameModel& gameModel, IAudioService& audio) {
    _prizes = &gameModel.BoostersForADRewardsTemplate;
    _audio = &audio;
}

void WatchADForBoosterPopup::Awake() {
    BindButtons({_refuseButton, _watchAdButton, _getNoAdsButton}, AdNotWatched);
    FillSectors();
}

void WatchADForBoosterPopup::OnEnable() {
    RewardedAdPopup::OnEnable();
    // A scale tween left over from an earlier spin would overwrite the reset below.
    tween::Kill(_wheelRoot);
    _wheelRoot->setScale(1);
    SetRotation(0);
    for (const std::string& sound : {_startSound, _loopSound, _endSound}) {
        _audio->Preload(sound);
    }
}

void WatchADForBoosterPopup::OnDisable() {
    RewardedAdPopup::OnDisable();
    // Covers a popup that goes away before the spin has stopped the loop itself.
    _audio->StopAndRelease(_loopSound);
}

void WatchADForBoosterPopup::Decline() {
    _bonusesService->RefuseADBoosterBonus();
}

void WatchADForBoosterPopup::Accept(bool /*watched*/) {
    // Closing is barred before the task starts, and the task closes the popup itself once the
    // prize is handed over.
    BlockClosing();
    _tasks.Start(RotateAndGenerateReward());
}

void WatchADForBoosterPopup::FillSectors() {
    const auto& records = _prizes->AvailableRewardTypes;
    // The shorter list sets the bound, so neither views nor records are read past their end.
    for (qsizetype i = 0; i < std::min<qsizetype>(_boosters.size(), std::ssize(records)); ++i) {
        _boosters[i]->Init(records[i]);
    }
}

WheelSpin WatchADForBoosterPopup::PlanSpin(int sector) const {
    return {{_rotationPerSecondMax, _rotationAccelerationPerSec, _rotationDeaccelerationPerSec},
            random::Range(_rotationBeforeStartStoppingMinSec, _rotationBeforeStartStoppingMaxSec),
            WheelSpin::StopAngle(sector, static_cast<int>(_boosters.size()))};
}

Task<> WatchADForBoosterPopup::RotateAndGenerateReward() {
    // The reward and its sector come from one draw, so the wheel stops at what is paid out.
    const auto prize = _prizes->EvaluateWithIndex(0);
    const WheelSpin spin = PlanSpin(prize.second);
    const double startTime = engine::Time();

    _audio->Play(_startSound, false);
    _audio->PlayDelayed(_loopSound, _loopSoundTimeout, true);
    tween::To(_wheelRoot, "scale", _wheelRootRotationScale, _wheelRootRotationTransitionDuration);
    co_await Turn(spin, startTime, spin.BrakingTime());

    _audio->StopAndRelease(_loopSound);
    _audio->Play(_endSound, false);
    co_await Turn(spin, startTime, spin.RestTime() + RestSeconds);

    _bonusesService->GatherADBoosterBonus(prize.first);
    co_await WaitWhile([this] { return _uiService->Popups().IsOpened<RewardPopup>(); });
    mmp::on_ad_watched_for_fortune_wheel(HasNoAdsPass());
    _uiService->Popups().Close(this);
}

Task<> WatchADForBoosterPopup::Turn(WheelSpin spin, double startTime, double until) {
    while (engine::Time() - startTime < until) {
        // The wait comes before the drawing, so the last angle drawn is for a time at or past the
        // end of the stretch.
        co_await NextFrame();
        SetRotation(spin.AngleAt(engine::Time() - startTime));
    }
}

void WatchADForBoosterPopup::SetRotation(double angle) {
    _rotatingWheel->setRotation(angle);
    // The centre and the boosters are turned back by the same angle, which keeps them upright on
    // the turning wheel.
    _wheelCenter->setRotation(-angle);
    for (BoosterItemView* const booster : _boosters) {
        booster->setRotation(-angle);
    }
}

}  // namespace tarvelon

#include "moc_watch_ad_for_booster_popup.cpp"
