// clicks RECORDING.raw: finds the clicks and the loudest peak in a recording of the game's output, 44100 Hz stereo
// signed 16-bit. A click is an impulse above 5 kHz that stands out from the level (RMS) of the 40 ms around it; music
// and noise beds, however bright, rise and fall over longer than that. Prints one line a click and a summary, and fails
// when it finds a click or a peak above -1 dBFS.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

namespace {

constexpr double Rate = 44100;
constexpr int Speakers = 2;
constexpr double Corner = 5000;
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
    double operator()(double x) {
        const double y = _b0 * x + _b1 * _x1 + _b0 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
        return y;
    }

private:
    static constexpr double W = 2 * std::numbers::pi * Corner / Rate;
    const double _alpha = std::sin(W) / std::numbers::sqrt2;
    const double _a0 = 1 + _alpha;
    const double _b0 = (1 + std::cos(W)) / 2 / _a0;
    const double _b1 = -(1 + std::cos(W)) / _a0;
    const double _a1 = -2 * std::cos(W) / _a0;
    const double _a2 = (1 - _alpha) / _a0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: clicks RECORDING.raw\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);  // NOLINT(*-pointer-arithmetic): the arguments are C's
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    const std::size_t frames = samples.size() / Speakers;

    // The high-passed level of each frame, the louder speaker's, and the energy of each millisecond.
    std::vector<double> high(frames);
    std::vector<double> blocks(frames / BlockFrames + 1);
    HighPass filters[Speakers];
    double peak = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int speaker = 0; speaker < Speakers; ++speaker) {
            const double x = samples[frame * Speakers + speaker] / 32768.0;
            peak = std::max(peak, std::abs(x));
            high[frame] = std::max(high[frame], std::abs(filters[speaker](x)));
        }
        blocks[frame / BlockFrames] += high[frame] * high[frame];
    }

    int clicks = 0;
    double lastClick = -1;
    for (std::size_t frame = 1; frame + 1 < frames; ++frame) {
        const double level = high[frame];
        if (level < Quietest || level < high[frame - 1] || level < high[frame + 1]) {
            continue;
        }
        const auto block = static_cast<std::ptrdiff_t>(frame / BlockFrames);
        double energy = 0;
        int counted = 0;
        for (std::ptrdiff_t other = block - AroundBlocks; other <= block + AroundBlocks; ++other) {
            if (std::abs(other - block) > BesideBlocks && other >= 0 && other < std::ssize(blocks)) {
                energy += blocks[other];
                counted += BlockFrames;
            }
        }
        const double around = std::sqrt(energy / std::max(counted, 1));
        const double seconds = static_cast<double>(frame) / Rate;
        if (level >= StandsOut * around && seconds - lastClick > 0.01) {
            fmt::print("click at {:9.4f} s: {:6.1f} dBFS above 5 kHz, {:5.1f} times the 40 ms around it\n", seconds,
                       Decibels(level), around > 0 ? level / around : INFINITY);
            ++clicks;
            lastClick = seconds;
        }
    }
    fmt::print("{:.1f} s, {} clicks, peak {:.2f} dBFS\n", static_cast<double>(frames) / Rate, clicks, Decibels(peak));
    return clicks == 0 && peak < Ceiling ? 0 : 1;
}
