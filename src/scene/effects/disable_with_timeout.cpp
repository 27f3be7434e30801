#include "scene/effects/disable_with_timeout.h"

#include "services/audio/i_audio_service.h"

namespace tarvelon {

void DisableWithTimeout::OnEnable() {
    if (IAudioService* audio = IAudioService::Instance(); audio && !_soundId.empty()) {
        audio->PlayOneShot(_soundId, false);
    }
    _routines.Start(HideLater());
}

Task<> DisableWithTimeout::HideLater() {
    co_await Delay(_timeout);
    setVisible(false);
}

}  // namespace tarvelon

#include "moc_disable_with_timeout.cpp"
