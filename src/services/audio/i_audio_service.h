#pragma once

#include <string>

#include "engine/interface.h"

namespace tarvelon {

/// The one way the game makes sound. A sound is named by its id and has at most one voice: playing it again restarts
/// it. A sound that cannot be loaded is logged and skipped. Waits count scaled game time.
class IAudioService : public Interface {
public:
    /// For components that are not injected. Null while there is no service.
    static IAudioService* Instance();
    static void SetInstance(IAudioService* service);

    virtual bool MuteSound() const = 0;
    virtual void SetMuteSound(bool muted) = 0;
    virtual bool MuteMusic() const = 0;
    virtual void SetMuteMusic(bool muted) = 0;
    /// Only kept here, for callers to read before a haptic pulse.
    virtual bool Vibrate() const = 0;
    virtual void SetVibrate(bool allowed) = 0;

    /// Loads the clip now and keeps it until it is released.
    virtual void Preload(const std::string& soundId) = 0;
    /// While sounds are muted a looped sound plays silently, and any other is refused with false.
    virtual bool Play(const std::string& soundId, bool looped) = 0;
    virtual void PlayDelayed(const std::string& soundId, float timeout, bool looped) = 0;
    /// Plays once, then gives back the voice and, with `autoRelease`, the clip.
    virtual void PlayOneShot(const std::string& soundId, bool autoRelease) = 0;
    /// False when the sound had no voice.
    virtual bool Stop(const std::string& soundId) = 0;
    virtual bool StopAndRelease(const std::string& soundId) = 0;
    virtual void Release(const std::string& soundId) = 0;

    /// Replaces the level music; the new one starts after `startTimeout` seconds.
    virtual void PlayMusic(const std::string& soundId, float startTimeout) = 0;
    /// Stops the level music, and starts it from its beginning after `duration` seconds.
    virtual void MuteLevelMusic(float duration) = 0;
    virtual void StopAndReleaseCurrentMusic() = 0;
};

}  // namespace tarvelon
