#pragma once

#include <memory>
#include <string_view>

#include "engine/interface.h"

namespace tarvelon {

/// A loaded sound. Its memory is given back when the last holder, a source included, lets go of it.
class IAudioClip : public Interface {
public:
    /// In seconds.
    virtual float Length() const = 0;
};

/// One voice of the mixer: it plays one clip at a time and falls silent when it is destroyed.
/// Volume and mute take effect at once and are kept from one play to the next.
class IAudioSource : public Interface {
public:
    /// Starts `clip` from its beginning, in place of whatever was playing.
    virtual void Play(std::shared_ptr<const IAudioClip> clip, bool looped) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    /// From 0 to 1; 1 at first.
    virtual void SetVolume(float volume) = 0;
    /// A muted source plays on, silently.
    virtual void SetMute(bool muted) = 0;
};

/// The device's sound output. It outlives every clip and source that it hands out.
class IMixer : public Interface {
public:
    /// The sound of that id, or null when there is none. Quick: music is streamed, and a short sound is decoded while
    /// the game goes on; one that turns out to be damaged stays silent.
    virtual std::shared_ptr<const IAudioClip> Load(std::string_view soundId) = 0;
    virtual std::unique_ptr<IAudioSource> CreateSource() = 0;
};

}  // namespace tarvelon
