/*
 * Lends mixer voices to sound ids by moving them between two containers: the map owns those in
 * use, the vector the idle ones. A voice is created only when none is idle, so the pool grows to
 * the largest number of ids held at once.
 */
#include "services/audio/audio_sources_controller.h"

namespace tarvelon {

IAudioSource& AudioSourcesController::GetSoundAudioSource(const std::string& soundId) {
    // A new id gets a null entry here, which must be filled because MuteAllActive and IsPlaying
    // dereference what they find.
    auto& source = _usedAudioSources[soundId];
    if (!source) {
        source = GetFreeAudioSource();
    }
    return *source;
}

bool AudioSourcesController::FreeAudioSource(const std::string& soundId) {
    auto used = _usedAudioSources.extract(soundId);
    if (!used) {
        return false;
    }
    used.mapped()->Stop();
    // The mute flag is not reset here, so the next user must set it.
    _freeAudioSources.push_back(std::move(used.mapped()));
    return true;
}

void AudioSourcesController::MuteAllActive(bool muted) {
    for (const auto& [soundId, source] : _usedAudioSources) {
        source->SetMute(muted);
    }
}

bool AudioSourcesController::IsPlaying(const std::string& soundId) const {
    const auto used = _usedAudioSources.find(soundId);
    return used != _usedAudioSources.end() && used->second->IsPlaying();
}

std::unique_ptr<IAudioSource> AudioSourcesController::GetFreeAudioSource() {
    if (_freeAudioSources.empty()) {
        return _mixer.CreateSource();
    }
    auto source = std::move(_freeAudioSources.back());
    _freeAudioSources.pop_back();
    return source;
}

}  // namespace tarvelon
