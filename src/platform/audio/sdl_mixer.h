#pragma once

#include <memory>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/ports/i_mixer.h"

namespace tarvelon {

class MixBus;

/// The sound card, through SDL2_mixer. Short clips are decoded on other threads from when they are loaded, and play on
/// channels; a long one is streamed, so that starting a piece of music costs no frame. There is at most one at a time.
class SdlMixer final : public IMixer {
    /// Only `Open` can make one.
    struct Opened {};

public:
    /// Begins to open the sound library on another thread, for `Open` to find it ready.
    static void BeginOpening();
    /// Null when the machine has no sound output or no sound library.
    static std::unique_ptr<SdlMixer> Open();
    explicit SdlMixer(Opened);
    ~SdlMixer() override;

    std::shared_ptr<const IAudioClip> Load(std::string_view soundId) override;
    std::unique_ptr<IAudioSource> CreateSource() override;

    /// Holds every sound where it is for as long as `loop` is paused.
    void PauseWith(FrameLoop& loop);

private:
    class Clip;
    class Source;

    /// Gives back the clips of voices that have faded out since they were stopped.
    void LetGoOfSilentClips();

    std::unique_ptr<MixBus> _bus;
    /// Who last played on each channel and on the stream; a source touches only what is still its own.
    std::vector<const Source*> _channelOwners;
    const Source* _streamOwner = nullptr;
    /// What each channel and the stream last played, kept while it fades out, since freeing it would cut it.
    std::vector<std::shared_ptr<const Clip>> _channelClips;
    std::shared_ptr<const Clip> _streamClip;
    Subscription _pauses;
};

}  // namespace tarvelon
