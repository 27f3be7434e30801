#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/task.h"
#include "services/audio/audio_sources_controller.h"
#include "services/audio/i_audio_service.h"

namespace tarvelon {

/// Plays sounds on pooled voices and the level music on a voice of its own. Clips stay loaded until they are released.
class GameAudioService final : public IAudioService {
public:
    explicit GameAudioService(IMixer& mixer);
    ~GameAudioService() override;

    bool MuteSound() const override { return _soundsMute; }
    void SetMuteSound(bool muted) override;
    bool MuteMusic() const override { return _musicMute; }
    void SetMuteMusic(bool muted) override;
    bool Vibrate() const override { return _vibrate; }
    void SetVibrate(bool allowed) override { _vibrate = allowed; }

    void Preload(const std::string& soundId) override { Load(soundId); }
    bool Play(const std::string& soundId, bool looped) override;
    void PlayDelayed(const std::string& soundId, float timeout, bool looped) override;
    void PlayOneShot(const std::string& soundId, bool autoRelease) override;
    bool Stop(const std::string& soundId) override;
    bool StopAndRelease(const std::string& soundId) override;
    void Release(const std::string& soundId) override { StopAndRelease(soundId); }

    void PlayMusic(const std::string& soundId, float startTimeout) override;
    void MuteLevelMusic(float duration) override;
    void StopAndReleaseCurrentMusic() override;

private:
    using Clip = std::shared_ptr<const IAudioClip>;

    Clip Load(const std::string& soundId);
    bool IsSilenced(bool looped) const { return _soundsMute && !looped; }
    Task<> PlayAfter(std::string soundId, float timeout, bool looped);
    Task<> FinishOneShot(std::string soundId, float length, bool autoRelease);
    Task<> StartMusicAfter(Clip clip, float timeout);

    IMixer& _mixer;
    bool _soundsMute = false;
    bool _musicMute = false;
    bool _vibrate = false;
    std::map<std::string, Clip> _loadedClips;
    AudioSourcesController _audioSourcesController{_mixer};
    std::unique_ptr<IAudioSource> _musicAudioSource = _mixer.CreateSource();
    std::string _currentWorldMusicSoundId;
    /// Null until the music has first started.
    Clip _startedMusic;

    /// By sound id, so that a sound that is played again is not cut short by the end of its earlier play.
    std::map<std::string, TaskScope> _oneShotEnds;
    TaskScope _delayedSounds;
    TaskScope _musicStart;
};

}  // namespace tarvelon
