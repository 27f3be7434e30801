/*
 * Starts a looped sound when enabled and listens for a purchase, which sets off a coroutine that
 * swaps the sound for a closing one and hides the item. Disabling ends the watch and releases both
 * sounds.
 */
#include "scene/effects/disable_effect_on_any_upgrade.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "services/audio/i_audio_service.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void DisableEffectOnAnyUpgrade::Construct(ICurrentWorldDataProvider& world, UIService& uiService,
                                          IAudioService& audio) {
    _world = &world;
    _uiService = &uiService;
    _audio = &audio;
}

void DisableEffectOnAnyUpgrade::OnEnable() {
    _purchases = _world->UpgradeBought.Subscribe([this](const std::string&, int, int) {
        // The first purchase ends the watch, so buying more while the popup is open doesn't start
        // the hiding again.
        _purchases.Reset();
        _routines.Start(PlayHideAnimationAndDisable());
    });
    _audio->Play(_soundId, true);
}

void DisableEffectOnAnyUpgrade::OnDisable() {
    _purchases.Reset();
    _audio->StopAndRelease(_soundId);
    _audio->StopAndRelease(_endSoundId);
}

Task<> DisableEffectOnAnyUpgrade::PlayHideAnimationAndDisable() {
    co_await WaitWhile([this] { return _uiService->Popups().IsOpened("UpgradesPopup"); });
    if (_animator && !_playAnimation.empty()) {
        _animator->Play(_playAnimation);
    }
    _audio->StopAndRelease(_soundId);
    _audio->Play(_endSoundId, false);
    // With a timeout of 0 the item is hidden at once, without waiting for the animation.
    if (_disableTimeout > 0) {
        co_await Delay(_disableTimeout);
    }
    setVisible(false);
}

}  // namespace tarvelon

#include "moc_disable_effect_on_any_upgrade.cpp"
