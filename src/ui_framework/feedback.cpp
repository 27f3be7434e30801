/*
 * Looks the audio service up afresh on each call, so widgets need not hold one; the vibration
 * setting is asked of that same service.
 */
#include "ui_framework/feedback.h"

#include "services/audio/i_audio_service.h"
#include "ui_framework/taptic.h"

namespace tarvelon::feedback {

void Play(const std::string& soundId, bool autoRelease) {
    if (IAudioService* audio = IAudioService::Instance(); audio && !soundId.empty()) {
        audio->PlayOneShot(soundId, autoRelease);
    }
}

void Pulse(float timeout) {
    if (const IAudioService* audio = IAudioService::Instance(); audio && audio->Vibrate()) {
        Taptic::Medium(timeout);
    }
}

}  // namespace tarvelon::feedback
