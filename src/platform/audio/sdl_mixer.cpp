#include "platform/audio/sdl_mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <optional>

#include "engine/log.h"
#include "platform/audio/sdl_library.h"
#include "platform/audio/sound_file.h"

namespace tarvelon {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 32;
constexpr float LongestDecodedSeconds = 30;
constexpr int AnyChannel = -1;

/// Called only once `SdlMixer::Open` has found the library.
const SdlLibrary& Sdl() {
    return *SdlLibrary::Get();
}

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Sdl().Mix_FreeChunk(chunk); }
};

struct FreeMusic {
    void operator()(Mix_Music* music) const { Sdl().Mix_FreeMusic(music); }
};

/// Without a sound card ALSA fills the terminal with complaints, so standard error is shut while the device opens.
bool OpenAudioQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);  // NOLINT(*-vararg): it is POSIX's
    dup2(nowhere, STDERR_FILENO);
    // Decoders are readied here, once, so that clips decoded on other threads only read the mixer's state.
    Sdl().Mix_Init(MIX_INIT_OGG);
    const bool isOpen = Sdl().Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Speakers, BufferFrames) == 0;
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return isOpen;
}

}  // namespace

/// A short clip is decoded on a thread of its own from the moment it is loaded, since a long ambience takes tens of
/// milliseconds: a level's sounds are asked for as it is made, and are first heard a while later. Whoever plays the
/// clip before then waits for the rest of the decoding, so that a sound is never late or skipped.
class SdlMixer::Clip final : public IAudioClip {
public:
    // A long clip is decoded only if a second voice plays it beside the stream.
    explicit Clip(SoundFile file)
        : _file(std::move(file)), _decoding(std::async(IsLong() ? std::launch::deferred : std::launch::async, [this] {
              return Sdl().Mix_LoadWAV_RW(Reader(), SDL_TRUE);
          })) {}

    ~Clip() override {
        if (_decoding.valid() && _decoding.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) {
            Sdl().Mix_FreeChunk(_decoding.get());
        }
    }

    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    float Length() const override { return _file.Seconds; }
    bool IsLong() const { return Length() > LongestDecodedSeconds; }

    /// Null when the clip cannot be decoded.
    Mix_Chunk* Samples() const {
        if (_decoding.valid()) {
            _samples.reset(_decoding.get());
            if (!_samples) {
                log::Error("Cannot decode a sound of {} s: {}", Length(), Sdl().SDL_GetError());
            }
        }
        return _samples.get();
    }

    Mix_Music* Stream() const {
        if (!_stream) {
            _stream.reset(Sdl().Mix_LoadMUS_RW(Reader(), SDL_TRUE));
        }
        return _stream.get();
    }

private:
    SDL_RWops* Reader() const {
        return Sdl().SDL_RWFromConstMem(_file.Bytes.constData(), static_cast<int>(_file.Bytes.size()));
    }

    SoundFile _file;
    mutable std::future<Mix_Chunk*> _decoding;
    mutable std::unique_ptr<Mix_Chunk, FreeChunk> _samples;
    mutable std::unique_ptr<Mix_Music, FreeMusic> _stream;
};

class SdlMixer::Source final : public IAudioSource {
public:
    explicit Source(SdlMixer& mixer) : _mixer(mixer) {}
    ~Source() override { Stop(); }

    void Play(std::shared_ptr<const IAudioClip> clip, bool looped) override {
        Stop();
        _clip = std::static_pointer_cast<const Clip>(std::move(clip));
        if (!_clip) {
            return;
        }
        const int loops = looped ? -1 : 0;
        if (_clip->IsLong() && Sdl().Mix_PlayingMusic() == 0) {
            PlayStreamed(loops);
        } else {
            PlayOnChannel(loops);
        }
    }

    void Stop() override {
        if (OwnsStream()) {
            Sdl().Mix_HaltMusic();
            _mixer._streamOwner = nullptr;
        }
        if (const auto channel = Channel()) {
            Sdl().Mix_HaltChannel(*channel);
            _mixer._channelOwners[*channel] = nullptr;
        }
        _clip.reset();
    }

    bool IsPlaying() const override {
        const auto channel = Channel();
        return (OwnsStream() && Sdl().Mix_PlayingMusic() != 0) || (channel && Sdl().Mix_Playing(*channel) != 0);
    }

    void SetVolume(float volume) override {
        _volume = std::clamp(volume, 0.0f, 1.0f);
        ApplyVolume();
    }

    void SetMute(bool muted) override {
        _muted = muted;
        ApplyVolume();
    }

private:
    void PlayStreamed(int loops) {
        _mixer._streamOwner = this;
        ApplyVolume();
        Sdl().Mix_PlayMusic(_clip->Stream(), loops);
    }

    // The channel is claimed and its volume set first, so that a muted sound never lets a sample out.
    void PlayOnChannel(int loops) {
        const int channel = _clip->Samples() ? Sdl().Mix_GroupAvailable(AnyChannel) : AnyChannel;
        if (channel != AnyChannel) {
            _mixer._channelOwners[channel] = this;
            ApplyVolume();
            Sdl().Mix_PlayChannel(channel, _clip->Samples(), loops);
        }
    }

    void ApplyVolume() const {
        const int level = _muted ? 0 : static_cast<int>(_volume * MIX_MAX_VOLUME);
        if (OwnsStream()) {
            Sdl().Mix_VolumeMusic(level);
        }
        if (const auto channel = Channel()) {
            Sdl().Mix_Volume(*channel, level);
        }
    }

    bool OwnsStream() const { return _mixer._streamOwner == this; }

    std::optional<int> Channel() const {
        const auto& owners = _mixer._channelOwners;
        const auto own = std::ranges::find(owners, this);
        return own == owners.end() ? std::nullopt : std::optional(static_cast<int>(own - owners.begin()));
    }

    SdlMixer& _mixer;
    std::shared_ptr<const Clip> _clip;
    float _volume = 1;
    bool _muted = false;
};

void SdlMixer::BeginOpening() {
    SdlLibrary::BeginOpening();
}

std::unique_ptr<SdlMixer> SdlMixer::Open() {
    if (!SdlLibrary::Get()) {
        return nullptr;
    }
    // SIGTERM and SIGINT are the game's to answer, with a save.
    Sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Sdl().SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tarvelon");
    if (!OpenAudioQuietly()) {
        log::Info("No sound output, so the game stays silent: {}", Sdl().SDL_GetError());
        Sdl().Mix_Quit();
        Sdl().SDL_Quit();
        return nullptr;
    }
    return std::make_unique<SdlMixer>(Opened());
}

SdlMixer::SdlMixer(Opened) : _channelOwners(Sdl().Mix_AllocateChannels(ChannelCount)) {}

SdlMixer::~SdlMixer() {
    Sdl().Mix_CloseAudio();
    Sdl().Mix_Quit();
    Sdl().SDL_Quit();
}

void SdlMixer::PauseWith(FrameLoop& loop) {
    _pauses = loop.PauseChanged.Subscribe([](bool isPaused) {
        isPaused ? Sdl().Mix_PauseMusic() : Sdl().Mix_ResumeMusic();
        isPaused ? Sdl().Mix_Pause(AnyChannel) : Sdl().Mix_Resume(AnyChannel);
    });
}

std::shared_ptr<const IAudioClip> SdlMixer::Load(std::string_view soundId) {
    auto file = SoundFile::Find(soundId);
    if (!file) {
        return nullptr;
    }
    auto clip = std::make_shared<const Clip>(std::move(*file));
    return !clip->IsLong() || clip->Stream() ? clip : nullptr;
}

std::unique_ptr<IAudioSource> SdlMixer::CreateSource() {
    return std::make_unique<Source>(*this);
}

}  // namespace tarvelon
