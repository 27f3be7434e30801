#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/i_mixer.h"

namespace tarvelon {

/// A pool of the mixer's voices. A sound id has at most one, and a voice that is given back is used again.
class AudioSourcesController {
public:
    explicit AudioSourcesController(IMixer& mixer) : _mixer(mixer) {}

    /// The id's voice, taken from the pool when it has none.
    IAudioSource& GetSoundAudioSource(const std::string& soundId);
    /// Stops the id's voice and takes it back. False when it has none.
    bool FreeAudioSource(const std::string& soundId);
    void MuteAllActive(bool muted);
    /// Whether the id has a voice that still plays.
    bool IsPlaying(const std::string& soundId) const;

private:
    std::unique_ptr<IAudioSource> GetFreeAudioSource();

    IMixer& _mixer;
    std::vector<std::unique_ptr<IAudioSource>> _freeAudioSources;
    std::map<std::string, std::unique_ptr<IAudioSource>> _usedAudioSources;
};

}  // namespace tarvelon
