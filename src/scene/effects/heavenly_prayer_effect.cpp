/*
 * Shows the effect at the current world's point and runs a countdown that ends in a closing
 * animation. Activation and an early end both go through Finish, and each restarts the routine, so
 * one countdown replaces another.
 */
#include "scene/effects/heavenly_prayer_effect.h"

#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "services/audio/i_audio_service.h"

namespace tarvelon {

void HeavenlyPrayerEffect::Construct(ICurrentWorldDataProvider& world, IGameStateDataProvider& gameState,
                                     IAudioService& audio) {
    _world = &world;
    _audio = &audio;
    _subscriptions += world.WorldChapterChanged.Subscribe(this, &HeavenlyPrayerEffect::ForceEnd);
    _subscriptions += gameState.ActiveWorldChangeRequested.Subscribe(this, &HeavenlyPrayerEffect::ForceEnd);
}

void HeavenlyPrayerEffect::ActivateEffectForDuration(float duration) {
    _isHiding = false;
    UpdatePosition();
    setVisible(true);
    // A trigger left over from an earlier ending could close the new showing at once.
    _animator->ResetTrigger(FinishAnimatorTrigger);
    _animator->Play(StartAnimatorState);
    if (!_soundEvent.empty()) {
        _audio->Play(_soundEvent, true);
    }
    _routines.Restart(Finish(duration));
}

void HeavenlyPrayerEffect::ForceEnd() {
    // An effect that is already closing is left to finish, rather than begin its closing again.
    if (IsActiveInHierarchy() && !_isHiding) {
        _routines.Restart(Finish(FinishAnimationDuration));
    }
}

void HeavenlyPrayerEffect::UpdatePosition() {
    setPosition(_positionByWorldIndex.value(_world->CurrentWorldId()).toPointF());
}

void HeavenlyPrayerEffect::OnDisable() {
    if (!_soundEvent.empty()) {
        _audio->StopAndRelease(_soundEvent);
    }
}

Task<> HeavenlyPrayerEffect::Finish(float duration) {
    // The closing is part of the duration: 10 s gives 8.8 s of waiting and 1.2 s of closing. At
    // 1.2 s or less, as from ForceEnd, the closing starts at once.
    if (duration > FinishAnimationDuration) {
        co_await Delay(duration - FinishAnimationDuration);
    }
    _animator->SetTrigger(FinishAnimatorTrigger);
    _isHiding = true;
    co_await Delay(FinishAnimationDuration);
    setVisible(false);
}

}  // namespace tarvelon

#include "moc_heavenly_prayer_effect.cpp"
