#include "platform/audio/mix_bus.h"

#include <algorithm>
#include <cmath>

namespace tarvelon {
namespace {

constexpr float FullScale = 32768;
// The limiter bends down ahead of a peak within the buffer, and comes back slowly.
constexpr double AttackSeconds = 0.002;
constexpr double ReleaseSeconds = 0.3;

float StepOver(double seconds, int rate) {
    return static_cast<float>(1 / (seconds * rate));
}

/// Rounds half away from zero, as `std::lround` does, within 16 bits, without a call for each sample. Below 2^15 the
/// whole part and the rest are exact in a float.
std::int16_t ToSample(float level) {
    const float scaled = std::clamp(level * FullScale, -FullScale, FullScale - 1);
    const int whole = static_cast<int>(scaled);
    const float rest = scaled - static_cast<float>(whole);
    return static_cast<std::int16_t>(whole + static_cast<int>(rest >= 0.5f) - static_cast<int>(rest <= -0.5f));
}

/// The largest size of a sample.
float Peak(std::span<const float> sum) {
    float peak = 0;
    for (const float sample : sum) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace

MixBus::MixBus(int channels, int rate, int speakers)
    : _speakers(speakers),
      _rampStep(StepOver(RampSeconds, rate)),
      _attackStep(StepOver(AttackSeconds, rate)),
      _releaseStep(StepOver(ReleaseSeconds, rate)),
      _voices(channels + 1) {
    constexpr std::size_t LongestBufferFrames = 8192;
    _sum.reserve(LongestBufferFrames * speakers);
    _gains.reserve(LongestBufferFrames + 1);
}

void MixBus::Start(int voice, float level) {
    Voice& started = _voices[voice];
    // The audio thread reads a channel's gain only while it plays, or once it is told that it has not finished.
    if (voice != MusicVoice()) {
        started.gain = 0;
    }
    started.level = level;
    started.finished = false;
    started.stopping = false;
}

void MixBus::Ramp(Voice& voice, std::span<const std::int16_t> samples, float* into) {
    const float target = Target(voice);
    // Held here, since the compiler cannot tell the voice's gain from a sample of the sum and would reload it.
    float gain = voice.gain;
    const std::size_t end = samples.size() - samples.size() % _speakers;
    std::size_t sample = 0;
    for (; sample < end && gain != target; sample += _speakers) {
        gain = gain < target ? std::min(target, gain + _rampStep) : std::max(target, gain - _rampStep);
        for (int speaker = 0; speaker < _speakers; ++speaker) {
            into[sample + speaker] += gain * static_cast<float>(samples[sample + speaker]) / FullScale;
        }
    }
    voice.gain = gain;
    // Once it has arrived, every sample is scaled alike, and a silent voice adds nothing: the sum, which starts at
    // +0, never holds -0 for a silent sample to change.
    if (gain != 0) {
        for (; sample < end; ++sample) {
            into[sample] += gain * static_cast<float>(samples[sample]) / FullScale;
        }
    }
}

void MixBus::TakeChannel(int channel, std::span<std::int16_t> samples) {
    Voice& voice = _voices[channel];
    // A channel's pieces of one buffer come in order from its start, so each continues where the last ended.
    if (voice.cursor + samples.size() > _sum.size()) {
        _sum.resize(voice.cursor + samples.size());
    }
    Ramp(voice, samples, _sum.data() + voice.cursor);
    voice.cursor += samples.size();
    std::ranges::fill(samples, 0);
}

void MixBus::Finish(std::span<std::int16_t> stream, bool musicPlays) {
    _sum.resize(std::max(_sum.size(), stream.size()));
    // Music that has not begun yet must not have risen before it is heard.
    Voice& music = _voices[MusicVoice()];
    if (musicPlays) {
        Ramp(music, stream, _sum.data());
    } else {
        music.gain = 0;
    }
    Limit(std::span(_sum).first(stream.size()));
    bool silent = true;
    for (Voice& voice : _voices) {
        voice.cursor = 0;
        silent = silent && (voice.finished || voice.gain == 0);
    }
    for (std::size_t sample = 0; sample < stream.size(); ++sample) {
        stream[sample] = ToSample(_sum[sample]);
    }
    std::fill(_sum.begin(), _sum.end(), 0.0f);
    _silentRounds = silent ? _silentRounds + 1 : 0;
}

// Each frame's gain is at most what keeps it under the ceiling; it falls towards a peak from before it, and rises
// again slowly after it.
void MixBus::Limit(std::span<float> sum) {
    // Every frame's gain would be 1, as the limit is already: the sum passes as it is.
    if (_limit == 1 && Peak(sum) <= Ceiling) {
        return;
    }
    const std::size_t frames = sum.size() / _speakers;
    _gains.assign(frames + 1, 1);
    for (std::size_t frame = frames; frame-- > 0;) {
        float peak = 0;
        for (int speaker = 0; speaker < _speakers; ++speaker) {
            peak = std::max(peak, std::abs(sum[frame * _speakers + speaker]));
        }
        _gains[frame] = std::min(peak > Ceiling ? Ceiling / peak : 1.0f, _gains[frame + 1] + _attackStep);
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        _limit = std::min(_gains[frame], _limit + _releaseStep);
        for (int speaker = 0; speaker < _speakers; ++speaker) {
            sum[frame * _speakers + speaker] *= _limit;
        }
    }
}

bool MixBus::IsPausedSilently() const {
    return _paused &&
           std::ranges::all_of(_voices, [](const Voice& voice) { return voice.finished || voice.gain == 0; });
}

}  // namespace tarvelon
