#include "platform/audio/sdl_mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include "engine/log.h"
#include "platform/audio/card_format.h"
#include "platform/audio/mix_bus.h"
#include "platform/audio/sdl_library.h"
#include "platform/audio/sound_file.h"

namespace tarvelon {
namespace {

using namespace card_format;

constexpr float LongestDecodedSeconds = 30;
constexpr int AnyChannel = -1;
/// How long the main thread waits for a fade, at most: a few buffers, which a working device plays in time.
constexpr auto LongestFade = std::chrono::milliseconds(250);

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

/// SDL_mixer tells of ends without saying to whom; there is at most one mixer.
std::atomic<MixBus*>& TheBus() {
    static std::atomic<MixBus*> bus = nullptr;
    return bus;
}

void TakeChannel(int channel, void* samples, int bytes, void* bus) {
    static_cast<MixBus*>(bus)->TakeChannel(channel,
                                           {static_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / 2});
}

void ChannelFinished(int channel) {
    TheBus().load()->SetFinished(channel);
}

void MusicFinished() {
    MixBus& bus = *TheBus().load();
    bus.SetFinished(bus.MusicVoice());
}

/// On the audio thread, once the music and every channel are mixed: the sum is made, and a stop or a pause that has
/// faded out is carried out, in silence. Nothing is halted by the main thread, which would cut a wave.
void FinishMix(void* mixBus, Uint8* stream, int bytes) {
    MixBus& bus = *static_cast<MixBus*>(mixBus);
    const SdlLibrary& sdl = Sdl();
    // NOLINTNEXTLINE(*-reinterpret-cast): SDL hands the samples over as bytes
    bus.Finish({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2},
               sdl.Mix_PlayingMusic() != 0 && sdl.Mix_PausedMusic() == 0);
    for (int channel = 0; channel < bus.MusicVoice(); ++channel) {
        if (bus.IsSilentlyStopping(channel) && sdl.Mix_Playing(channel) != 0) {
            sdl.Mix_HaltChannel(channel);
        }
    }
    if (bus.IsSilentlyStopping(bus.MusicVoice()) && sdl.Mix_PlayingMusic() != 0) {
        sdl.Mix_HaltMusic();
    }
    if (bus.IsPausedSilently()) {
        sdl.Mix_Pause(AnyChannel);
        sdl.Mix_PauseMusic();
    }
}

/// Waits, a little at most, for the audio thread to have done what `done` asks.
template <class Condition>
bool Await(Condition done) {
    const auto end = std::chrono::steady_clock::now() + LongestFade;
    while (!done() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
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
        _mixer.LetGoOfSilentClips();
        _clip = std::static_pointer_cast<const Clip>(std::move(clip));
        if (!_clip) {
            return;
        }
        const int loops = looped ? -1 : 0;
        if (_clip->IsLong() && !_mixer._streamOwner) {
            PlayStreamed(loops);
        } else {
            PlayOnChannel(loops);
        }
    }

    // The voice fades out, and the audio thread halts it; its clip is kept until then.
    void Stop() override {
        if (OwnsStream()) {
            _mixer._bus->Stop(_mixer._bus->MusicVoice());
            _mixer._streamOwner = nullptr;
        }
        if (const auto channel = Channel()) {
            _mixer._bus->Stop(*channel);
            _mixer._channelOwners[*channel] = nullptr;
        }
        _clip.reset();
    }

    // Told by the audio thread, when the sound has really ended: it may have begun a buffer after `Play`.
    bool IsPlaying() const override {
        const MixBus& bus = *_mixer._bus;
        const auto channel = Channel();
        return (OwnsStream() && !bus.HasFinished(bus.MusicVoice())) || (channel && !bus.HasFinished(*channel));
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
    // The music that fades out still holds the stream, for a few milliseconds.
    void PlayStreamed(int loops) {
        MixBus& bus = *_mixer._bus;
        if (!Await([&bus] { return bus.HasFinished(bus.MusicVoice()) || !bus.IsStopping(bus.MusicVoice()); })) {
            Sdl().Mix_HaltMusic();
        }
        _mixer._streamOwner = this;
        _mixer._streamClip = _clip;
        bus.Start(bus.MusicVoice(), Level());
        if (Sdl().Mix_PlayMusic(_clip->Stream(), loops) != 0) {
            bus.SetFinished(bus.MusicVoice());
        }
    }

    // The channel is claimed and its level set first, so that a muted sound never lets a sample out.
    void PlayOnChannel(int loops) {
        const int channel = _clip->Samples() ? Sdl().Mix_GroupAvailable(AnyChannel) : AnyChannel;
        if (channel == AnyChannel) {
            return;
        }
        MixBus& bus = *_mixer._bus;
        _mixer._channelOwners[channel] = this;
        _mixer._channelClips[channel] = _clip;
        bus.Start(channel, Level());
        Sdl().Mix_UnregisterAllEffects(channel);
        Sdl().Mix_RegisterEffect(channel, TakeChannel, nullptr, &bus);
        if (Sdl().Mix_PlayChannel(channel, _clip->Samples(), loops) == AnyChannel) {
            bus.SetFinished(channel);
        }
    }

    float Level() const { return _muted ? 0 : _volume; }

    void ApplyVolume() const {
        MixBus& bus = *_mixer._bus;
        if (OwnsStream()) {
            bus.SetLevel(bus.MusicVoice(), Level());
        }
        if (const auto channel = Channel()) {
            bus.SetLevel(*channel, Level());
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

SdlMixer::SdlMixer(Opened)
    : _channelOwners(Sdl().Mix_AllocateChannels(ChannelCount)), _channelClips(_channelOwners.size()) {
    int rate = SampleRate;
    Uint16 format = 0;
    int speakers = Speakers;
    Sdl().Mix_QuerySpec(&rate, &format, &speakers);
    // The bus takes every channel's samples and leaves silence, which SDL2_mixer would still add to the music sample
    // by sample; at no volume, it skips that.
    Sdl().Mix_Volume(AnyChannel, 0);
    _bus = std::make_unique<MixBus>(static_cast<int>(_channelOwners.size()), rate, speakers);
    TheBus() = _bus.get();
    Sdl().Mix_ChannelFinished(ChannelFinished);
    Sdl().Mix_HookMusicFinished(MusicFinished);
    Sdl().Mix_SetPostMix(FinishMix, _bus.get());
}

// Whatever plays fades out before the device closes.
SdlMixer::~SdlMixer() {
    _bus->Pause(true);
    Await([this] { return _bus->SilentRounds() >= 2; });
    Sdl().Mix_SetPostMix(nullptr, nullptr);
    Sdl().Mix_ChannelFinished(nullptr);
    Sdl().Mix_HookMusicFinished(nullptr);
    Sdl().Mix_HaltChannel(AnyChannel);
    Sdl().Mix_HaltMusic();
    _channelClips.clear();
    _streamClip.reset();
    TheBus() = nullptr;
    Sdl().Mix_CloseAudio();
    Sdl().Mix_Quit();
    Sdl().SDL_Quit();
}

void SdlMixer::PauseWith(FrameLoop& loop) {
    // The sounds fade out, and the audio thread pauses them once they are silent.
    _pauses = loop.PauseChanged.Subscribe([this](bool isPaused) {
        _bus->Pause(isPaused);
        if (!isPaused) {
            Sdl().Mix_ResumeMusic();
            Sdl().Mix_Resume(AnyChannel);
        }
    });
}

void SdlMixer::LetGoOfSilentClips() {
    for (std::size_t channel = 0; channel < _channelClips.size(); ++channel) {
        if (!_channelOwners[channel] && _bus->HasFinished(static_cast<int>(channel))) {
            _channelClips[channel].reset();
        }
    }
    if (!_streamOwner && _bus->HasFinished(_bus->MusicVoice())) {
        _streamClip.reset();
    }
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
