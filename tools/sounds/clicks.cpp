// clicks RECORDING.raw: finds the clicks and the loudest peak in a recording of the game's output, 44100 Hz stereo
// signed 16-bit. A click is an impulse above 5 kHz that stands out from the level (RMS) of the 40 ms around it; music
// and noise beds, however bright, rise and fall over longer than that. Prints one line a click and a summary, and fails
// when it finds a click or a peak above -1 dBFS.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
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
    HighPass() {
        const double w = 2 * std::numbers::pi * Corner / Rate;
        const double alpha = std::sin(w) / std::sqrt(2.0);
        const double a0 = 1 + alpha;
        _b0 = (1 + std::cos(w)) / 2 / a0;
        _b1 = -(1 + std::cos(w)) / a0;
        _b2 = _b0;
        _a1 = -2 * std::cos(w) / a0;
        _a2 = (1 - alpha) / a0;
    }

    double operator()(double x) {
        const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
        return y;
    }

private:
    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: clicks RECORDING.raw\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary | std::ios::ate);
    std::vector<std::int16_t> samples;
    samples.resize(static_cast<std::size_t>(file.tellg()) / sizeof(std::int16_t));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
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
            std::printf("click at %9.4f s: %6.1f dBFS above 5 kHz, %5.1f times the 40 ms around it\n", seconds,
                        Decibels(level), around > 0 ? level / around : INFINITY);
            ++clicks;
            lastClick = seconds;
        }
    }
    std::printf("%.1f s, %d clicks, peak %.2f dBFS\n", static_cast<double>(frames) / Rate, clicks, Decibels(peak));
    return clicks == 0 && peak < Ceiling ? 0 : 1;
}
