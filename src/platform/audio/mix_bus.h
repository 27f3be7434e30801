#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvelon {

/// The last step before the sound card, on the audio thread: every voice's level moves in a short ramp, never in a
/// step, and the sum is limited below full scale. A sound that starts far from zero, a stop, a mute and a pause all
/// click when they cut the wave between two samples; here each fades over a few milliseconds instead. The voices are
/// the channels and, last, the music stream.
///
/// The main thread sets levels and asks for stops and pauses; the audio thread ramps, and says when a voice has gone
/// silent, for the stop or the pause to be carried out without a click.
class MixBus {
public:
    static constexpr double RampSeconds = 0.005;
    /// Below -1 dBFS, with room for the rounding to 16 bits.
    static constexpr float Ceiling = 0.84f;

    MixBus(int channels, int rate, int speakers);

    int MusicVoice() const { return static_cast<int>(_voices.size()) - 1; }

    // The main thread's side.

    /// Before a voice starts: it begins silent and rises to `level`. For a channel, which is not playing yet; the
    /// music voice falls silent by itself whenever no music plays.
    void Start(int voice, float level);
    void SetLevel(int voice, float level) { _voices[voice].level = level; }
    /// Fades the voice out; the audio thread then says that it may be halted.
    void Stop(int voice) { _voices[voice].stopping = true; }
    bool IsStopping(int voice) const { return _voices[voice].stopping; }
    /// Fades every voice out, or back in.
    void Pause(bool paused) { _paused = paused; }
    /// Whether the audio thread has found the voice's sound at its end, or halted.
    bool HasFinished(int voice) const { return _voices[voice].finished; }
    /// How many times in a row the audio thread has found every voice silent.
    int SilentRounds() const { return _silentRounds; }

    // The audio thread's side.

    /// Takes a channel's samples into the mix, ramped, and leaves silence in their place.
    void TakeChannel(int channel, std::span<std::int16_t> samples);
    /// `stream` holds the music; adds the channels taken since the last call, and limits the sum.
    void Finish(std::span<std::int16_t> stream, bool musicPlays);
    void SetFinished(int voice) { _voices[voice].finished = true; }
    /// Whether the voice is stopping and silent now, so that halting it cuts nothing. For a channel that plays.
    bool IsSilentlyStopping(int voice) const { return _voices[voice].stopping && _voices[voice].gain == 0; }
    /// Whether a pause is asked for and every voice that plays has faded out.
    bool IsPausedSilently() const;

private:
    struct Voice {
        std::atomic<float> level{0};
        std::atomic<bool> stopping{false};
        std::atomic<bool> finished{true};
        // The audio thread's alone, once the voice has started.
        float gain = 0;
        /// Where the channel's next piece goes in the buffer that is being mixed.
        std::size_t cursor = 0;
    };

    /// The gain that the voice moves to now.
    float Target(const Voice& voice) const { return _paused || voice.stopping ? 0 : voice.level.load(); }
    void Ramp(Voice& voice, std::span<const std::int16_t> samples, float* into);
    void Limit(std::span<float> sum);

    const int _speakers;
    const float _rampStep;
    const float _attackStep;
    const float _releaseStep;
    std::vector<Voice> _voices;
    std::vector<float> _sum;
    std::vector<float> _gains;
    float _limit = 1;
    std::atomic<bool> _paused{false};
    std::atomic<int> _silentRounds{0};
};

}  // namespace tarvelon
