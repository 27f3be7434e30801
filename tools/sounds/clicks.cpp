// clicks RECORDING.raw: finds the clicks and the loudest peak in a recording of the game's output, 44100 Hz stereo
// signed 16-bit. A click is an impulse that stands out from the level (RMS) of the 40 ms around it both above 5 kHz
// and above 10 kHz; music and noise beds, however bright, rise and fall over longer than that, and the sharpest attack
// of a bell or a celesta rings at one pitch, below 10 kHz, where a wave cut between two samples sounds at every
// frequency. Prints one line a click and a summary, and fails when it finds a click or a peak above -1 dBFS, or
// nothing to search: a game that could not open its sound card plays on in silence and leaves no recording.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Rate = 44100;
constexpr int Speakers = 2;
constexpr double Corners[] = {5000, 10000};
constexpr int BlockFrames = 44;   // a millisecond
constexpr int AroundBlocks = 20;  // 20 ms either side
constexpr int BesideBlocks = 1;   // the millisecond either side is the impulse's own ringing
constexpr double StandsOut = 8;
constexpr double Quietest = 0.00316;  // -50 dBFS
constexpr double Ceiling = 0.891;     // -1 dBFS

double Decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

/// A second-order Butterworth high-pass, as a biquad.
class HighPass {
public:
    explicit HighPass(double corner)
        : _w(2 * std::numbers::pi * corner / Rate),
          _alpha(std::sin(_w) / std::numbers::sqrt2),
          _a0(1 + _alpha),
          _b0((1 + std::cos(_w)) / 2 / _a0),
          _b1(-(1 + std::cos(_w)) / _a0),
          _a1(-2 * std::cos(_w) / _a0),
          _a2((1 - _alpha) / _a0) {}

    double operator()(double x) {
        const double y = _b0 * x + _b1 * _x1 + _b0 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
        return y;
    }

private:
    double _w, _alpha, _a0, _b0, _b1, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// One band of a recording: the high-passed level of each frame, the louder speaker's, and the energy of each
/// millisecond.
struct Band {
    std::vector<double> high;
    std::vector<double> blocks;

    Band(const std::vector<std::int16_t>& samples, double corner)
        : high(samples.size() / Speakers), blocks(high.size() / BlockFrames + 1) {
        HighPass filters[] = {HighPass(corner), HighPass(corner)};
        for (std::size_t frame = 0; frame < high.size(); ++frame) {
            for (int speaker = 0; speaker < Speakers; ++speaker) {
                const double x = samples[frame * Speakers + speaker] / 32768.0;
                high[frame] = std::max(high[frame], std::abs(filters[speaker](x)));
            }
            blocks[frame / BlockFrames] += high[frame] * high[frame];
        }
    }

    /// The level of the 40 ms around a frame, less the millisecond either side.
    [[nodiscard]] double Around(std::size_t frame) const {
        const auto block = static_cast<std::ptrdiff_t>(frame / BlockFrames);
        double energy = 0;
        int counted = 0;
        for (std::ptrdiff_t other = block - AroundBlocks; other <= block + AroundBlocks; ++other) {
            if (std::abs(other - block) > BesideBlocks && other >= 0 && other < std::ssize(blocks)) {
                energy += blocks[other];
                counted += BlockFrames;
            }
        }
        return std::sqrt(energy / std::max(counted, 1));
    }

    /// How many times a frame's level stands above the level around it; the peak of an impulse in the higher band
    /// may fall a sample or two from where it peaks in the lower one.
    [[nodiscard]] double StandsOutBy(std::size_t frame, std::size_t slack) const {
        const std::size_t first = frame - std::min(frame, slack);
        const std::size_t last = std::min(frame + slack, high.size() - 1);
        const double level = *std::max_element(high.begin() + static_cast<std::ptrdiff_t>(first),
                                               high.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        const double around = Around(frame);
        return around > 0 ? level / around : INFINITY;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: clicks RECORDING.raw\n");
        return 2;
    }
    const std::string path = argv[1];  // NOLINT(*-pointer-arithmetic): the arguments are C's
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    double peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(sample / 32768.0));
    }
    const Band bright(samples, Corners[0]);
    const Band brightest(samples, Corners[1]);
    const std::size_t frames = bright.high.size();

    int clicks = 0;
    double lastClick = -1;
    for (std::size_t frame = 1; frame + 1 < frames; ++frame) {
        const double level = bright.high[frame];
        if (level < Quietest || level < bright.high[frame - 1] || level < bright.high[frame + 1]) {
            continue;
        }
        const double seconds = static_cast<double>(frame) / Rate;
        const double above = bright.StandsOutBy(frame, 0);
        if (above >= StandsOut && brightest.StandsOutBy(frame, 2) >= StandsOut && seconds - lastClick > 0.01) {
            fmt::print("click at {:9.4f} s: {:6.1f} dBFS above 5 kHz, {:5.1f} times the 40 ms around it\n", seconds,
                       Decibels(level), above);
            ++clicks;
            lastClick = seconds;
        }
    }
    fmt::print("{:.1f} s, {} clicks, peak {:.2f} dBFS\n", static_cast<double>(frames) / Rate, clicks, Decibels(peak));
    if (peak < Quietest) {
        fmt::print(stderr, "{} holds no sound\n", path);
        return 1;
    }
    return clicks == 0 && peak < Ceiling ? 0 : 1;
}
