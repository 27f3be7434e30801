#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/card_format.h"
#include "platform/audio/mix_bus.h"

namespace tarvelon {
namespace {

using card_format::BufferFrames;
using card_format::Speakers;
constexpr int Rate = card_format::SampleRate;
constexpr int Channels = card_format::ChannelCount;
constexpr std::int16_t Loud = 20000;

/// One buffer of the audio thread: every playing channel and the music at one constant value, far from zero, as a
/// loop begins.
struct Buffer {
    std::vector<std::int16_t> stream = std::vector<std::int16_t>(std::size_t{BufferFrames} * Speakers);

    Buffer(MixBus& bus, const std::vector<int>& channels, std::int16_t music = 0) {
        std::ranges::fill(stream, music);
        for (const int channel : channels) {
            std::vector<std::int16_t> samples(stream.size(), Loud);
            bus.TakeChannel(channel, samples);
            EXPECT_THAT(samples, testing::Each(0)) << "the channel is heard through the bus alone";
        }
        bus.Finish(stream, music != 0);
    }

    std::int16_t First() const { return stream.front(); }
    std::int16_t Last() const { return stream.back(); }

    /// The largest change from one frame to the next, the frame before the buffer included.
    int LargestStep(int before) const {
        int largest = 0;
        for (std::size_t sample = 0; sample < stream.size(); sample += Speakers) {
            largest = std::max(largest, std::abs(stream[sample] - before));
            before = stream[sample];
        }
        return largest;
    }
};

// At full level a voice moves by Loud over RampSeconds: a step of the ramp, not of the wave.
constexpr int RampStep = static_cast<int>(Loud / (MixBus::RampSeconds * Rate)) + 2;

TEST(MixBus, EveryStartStopMuteAndPauseIsARampOfAFewMilliseconds) {
    MixBus bus(Channels, Rate, Speakers);
    bus.Start(0, 1);
    Buffer started(bus, {0});
    EXPECT_LE(started.LargestStep(0), RampStep);
    EXPECT_EQ(started.Last(), Loud);
    EXPECT_FALSE(bus.HasFinished(0));

    bus.SetLevel(0, 0);
    Buffer muted(bus, {0});
    EXPECT_LE(muted.LargestStep(started.Last()), RampStep);
    EXPECT_EQ(muted.Last(), 0);
    bus.SetLevel(0, 1);
    Buffer unmuted(bus, {0});
    EXPECT_LE(unmuted.LargestStep(0), RampStep);

    bus.Pause(true);
    Buffer paused(bus, {0});
    EXPECT_LE(paused.LargestStep(unmuted.Last()), RampStep);
    EXPECT_EQ(paused.Last(), 0);
    EXPECT_TRUE(bus.IsPausedSilently());
    bus.Pause(false);
    Buffer resumed(bus, {0});
    EXPECT_LE(resumed.LargestStep(0), RampStep);
    EXPECT_FALSE(bus.IsPausedSilently());

    EXPECT_FALSE(bus.IsSilentlyStopping(0));
    bus.Stop(0);
    Buffer stopped(bus, {0});
    EXPECT_LE(stopped.LargestStep(resumed.Last()), RampStep);
    EXPECT_EQ(stopped.Last(), 0);
    EXPECT_TRUE(bus.IsSilentlyStopping(0));
}

TEST(MixBus, MusicRisesFromSilenceWheneverItBeginsAndFadesWhenItStops) {
    MixBus bus(Channels, Rate, Speakers);
    const int music = bus.MusicVoice();
    bus.Start(music, 1);
    Buffer waiting(bus, {});
    EXPECT_EQ(waiting.Last(), 0);
    Buffer begun(bus, {}, Loud);
    EXPECT_LE(begun.LargestStep(0), RampStep);
    EXPECT_EQ(begun.Last(), Loud);

    bus.Stop(music);
    Buffer stopped(bus, {}, Loud);
    EXPECT_LE(stopped.LargestStep(Loud), RampStep);
    EXPECT_TRUE(bus.IsSilentlyStopping(music));
    bus.SetFinished(music);
    Buffer halted(bus, {});

    // Begun again, as after a pause of the stream that the bus did not ask for: it rises again from zero.
    bus.Start(music, 1);
    Buffer again(bus, {}, Loud);
    EXPECT_LE(again.LargestStep(0), RampStep);
}

// Whatever the game piles up, every channel and the music at once at full level, the sum stays below -1 dBFS; and a
// sum that is far below is let through as it is.
TEST(MixBus, TheSumOfEverySoundAtOnceStaysBelowFullScale) {
    MixBus bus(Channels, Rate, Speakers);
    std::vector<int> all;
    for (int channel = 0; channel < Channels; ++channel) {
        bus.Start(channel, 1);
        all.push_back(channel);
    }
    bus.Start(bus.MusicVoice(), 1);
    const double ceiling = 32767 * std::pow(10, -1 / 20.0);
    int before = 0;
    for (int buffer = 0; buffer < 20; ++buffer) {
        const Buffer piled(bus, all, INT16_MAX);
        for (const std::int16_t sample : piled.stream) {
            ASSERT_LT(std::abs(sample), ceiling) << "in buffer " << buffer;
        }
        // The limiter bends down ahead of the peak, never in a step as large as the sound's.
        EXPECT_LT(piled.LargestStep(before), Loud / 4) << "in buffer " << buffer;
        before = piled.Last();
    }

    MixBus quiet(Channels, Rate, Speakers);
    quiet.Start(0, 1);
    const Buffer rising(quiet, {0});
    const Buffer steady(quiet, {0});
    EXPECT_THAT(steady.stream, testing::Each(Loud));
}

// Once a peak has passed, the limiter gives the gain back over a third of a second rather than at once.
TEST(MixBus, AfterAPeakTheGainComesBackSlowly) {
    MixBus bus(Channels, Rate, Speakers);
    const std::vector<int> four = {0, 1, 2, 3};
    for (const int channel : four) {
        bus.Start(channel, 1);
    }
    for (int buffer = 0; buffer < 3; ++buffer) {
        const Buffer piled(bus, four);
    }
    for (const int channel : {1, 2, 3}) {
        bus.Stop(channel);
    }
    const Buffer stopping(bus, four);
    const Buffer alone(bus, {0});
    EXPECT_LT(alone.Last(), Loud * 3 / 4);
    for (int buffer = 0; buffer < 12; ++buffer) {
        const Buffer rising(bus, {0});
    }
    const Buffer back(bus, {0});
    EXPECT_THAT(back.stream, testing::Each(Loud));
}

}  // namespace
}  // namespace tarvelon
