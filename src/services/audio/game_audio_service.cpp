/*
 * Plays sounds through the voice pool and level music through one dedicated voice, with clips
 * cached by id. Delayed and one-shot sounds both end in Play, which checks the mute setting, loads
 * the clip and takes the voice. Waiting work runs as tasks held in scopes, so a pending music
 * start or one-shot end can be dropped when a newer call replaces it. The constructor registers
 * the service for IAudioService::Instance and the destructor clears it.
 */
#include "services/audio/game_audio_service.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/waits.h"

namespace tarvelon {
namespace {

struct Registered {
    IAudioService* service = nullptr;
};

}  // namespace

IAudioService* IAudioService::Instance() {
    return engine::Singleton<Registered>().service;
}

void IAudioService::SetInstance(IAudioService* service) {
    engine::Singleton<Registered>().service = service;
}

GameAudioService::GameAudioService(IMixer& mixer) : _mixer(mixer) {
    SetInstance(this);
}

GameAudioService::~GameAudioService() {
    SetInstance(nullptr);
}

void GameAudioService::SetMuteSound(bool muted) {
    _soundsMute = muted;
    _audioSourcesController.MuteAllActive(muted);
}

void GameAudioService::SetMuteMusic(bool muted) {
    _musicMute = muted;
    _musicAudioSource->SetMute(muted);
}

bool GameAudioService::Play(const std::string& soundId, bool looped) {
    // A silenced sound is refused before its clip is loaded. A looped one goes on with a muted
    // voice, so that unmuting can bring it back midway.
    const Clip clip = IsSilenced(looped) ? nullptr : Load(soundId);
    if (!clip) {
        return false;
    }
    // Otherwise the task of an earlier one-shot would outlive its play and apply its own
    // autoRelease to this one.
    _oneShotEnds[soundId].CancelAll();
    IAudioSource& source = _audioSourcesController.GetSoundAudioSource(soundId);
    source.SetMute(_soundsMute);
    source.Play(clip, looped);
    return true;
}

void GameAudioService::PlayDelayed(const std::string& soundId, float timeout, bool looped) {
    // Loading now lets PlayAfter take a clip that is missing after the wait as a sign of release.
    if (!IsSilenced(looped) && Load(soundId)) {
        _delayedSounds.Start(PlayAfter(soundId, timeout, looped));
    }
}

void GameAudioService::PlayOneShot(const std::string& soundId, bool autoRelease) {
    if (Play(soundId, false)) {
        // Play has just cached the clip, so this Load is a lookup and cannot give null.
        _oneShotEnds[soundId].Start(FinishOneShot(soundId, Load(soundId)->Length(), autoRelease));
    }
}

bool GameAudioService::Stop(const std::string& soundId) {
    return _audioSourcesController.FreeAudioSource(soundId);
}

bool GameAudioService::StopAndRelease(const std::string& soundId) {
    _loadedClips.erase(soundId);
    return Stop(soundId);
}

void GameAudioService::PlayMusic(const std::string& soundId, float startTimeout) {
    StopAndReleaseCurrentMusic();
    _currentWorldMusicSoundId = soundId;
    if (const Clip clip = Load(soundId)) {
        _musicStart.Restart(StartMusicAfter(clip, startTimeout));
    }
}

void GameAudioService::MuteLevelMusic(float duration) {
    // No clip is set until the music has begun, so a call before that leaves the pending start
    // alone.
    if (!_musicMute && _startedMusic) {
        _musicAudioSource->Stop();
        _musicStart.Restart(StartMusicAfter(_startedMusic, duration));
    }
}

void GameAudioService::StopAndReleaseCurrentMusic() {
    // A start still pending would play the clip that is released below.
    _musicStart.CancelAll();
    _musicAudioSource->Stop();
    _startedMusic.reset();
    Release(std::exchange(_currentWorldMusicSoundId, ""));
}

GameAudioService::Clip GameAudioService::Load(const std::string& soundId) {
    if (const auto loaded = _loadedClips.find(soundId); loaded != _loadedClips.end()) {
        return loaded->second;
    }
    // A failed load is not cached, so each later call tries again and logs again.
    Clip clip = _mixer.Load(soundId);
    if (clip) {
        _loadedClips.emplace(soundId, clip);
    } else {
        log::Error("Cannot load sound with id {} due to a missing or damaged file!", soundId);
    }
    return clip;
}

Task<> GameAudioService::PlayAfter(std::string soundId, float timeout, bool looped) {
    if (timeout > 0) {
        co_await Delay(timeout);
    }
    // A sound that was released meanwhile belongs to a scene that is gone.
    if (_loadedClips.contains(soundId)) {
        // Play checks the mute setting again, so a sound that is not looped is refused if sounds
        // were muted during the wait.
        Play(soundId, looped);
    }
}

// The mixer may start the clip a buffer after the call, so it is not the length alone that ends it but the mixer too.
Task<> GameAudioService::FinishOneShot(std::string soundId, float length, bool autoRelease) {
    co_await Delay(length);
    // An id without a voice counts as not playing, so stopping the sound by hand also ends this
    // wait.
    co_await WaitUntil([this, &soundId] { return !_audioSourcesController.IsPlaying(soundId); });
    autoRelease ? StopAndRelease(soundId) : Stop(soundId);
}

Task<> GameAudioService::StartMusicAfter(Clip clip, float timeout) {
    if (timeout > 0) {
        co_await Delay(timeout);
    }
    _startedMusic = clip;
    _musicAudioSource->Play(clip, true);
}

}  // namespace tarvelon
