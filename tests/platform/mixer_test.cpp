#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/audio/sdl_mixer.h"
#include "platform/content/packed_content.h"
#include "services/audio/game_audio_service.h"
#include "support/scratch_folder.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

TEST(SdlMixer, SourcesPlayAndStopWithoutTouchingEachOther) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const PackedContent content(PackedContent::InstalledFolder());
    const auto mixer = SdlMixer::Open();
    ASSERT_TRUE(mixer);
    EXPECT_FALSE(mixer->Load("no_such_sound"));

    for (const char* id : {"click_1", "music_lantern_road"}) {
        const auto clip = mixer->Load(id);
        ASSERT_TRUE(clip) << id;
        const auto first = mixer->CreateSource();
        const auto second = mixer->CreateSource();
        first->Play(clip, true);
        second->Play(clip, true);
        EXPECT_TRUE(first->IsPlaying());
        first->Stop();
        EXPECT_FALSE(first->IsPlaying());
        EXPECT_TRUE(second->IsPlaying());
    }
}

// Clips are decoded on threads of their own: one played at once waits for its samples, and one let go unheard is
// freed by its decoding's end, whichever comes first.
TEST(SdlMixer, AClipCanBePlayedOrDroppedWhileItIsStillDecoded) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const PackedContent content(PackedContent::InstalledFolder());
    const auto mixer = SdlMixer::Open();
    ASSERT_TRUE(mixer);
    const char* const ambiences[] = {"amb_forest", "amb_rain", "amb_sea", "amb_town"};
    for (const char* id : ambiences) {
        EXPECT_TRUE(mixer->Load(id)) << id;
    }
    std::vector<std::unique_ptr<IAudioSource>> sources;
    for (const char* id : ambiences) {
        const auto clip = mixer->Load(id);
        ASSERT_TRUE(clip) << id;
        EXPECT_GT(clip->Length(), 1) << id;
        sources.push_back(mixer->CreateSource());
        sources.back()->Play(clip, false);
        EXPECT_TRUE(sources.back()->IsPlaying()) << id;
    }
}

// The sound card takes a clip up to a buffer after it is played, or later on a busy machine; the game's one-shot still
// gives it all its length, as recorded by SDL's disk driver.
TEST(SdlMixer, AOneShotIsHeardToItsEnd) {
    const ScratchFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    TestEngine engine;
    const PackedContent content(PackedContent::InstalledFolder());
    float length = 0;
    {
        const auto mixer = SdlMixer::Open();
        ASSERT_TRUE(mixer);
        GameAudioService audio(*mixer);
        length = mixer->Load("shield_select")->Length();
        audio.PlayOneShot("shield_select", false);
        // The game's clock runs ahead of the card's by a few buffers, as though the card began the clip that late,
        // and then keeps to it, giving a busy machine time to finish the clip.
        engine.Step(0.07);
        const auto start = std::chrono::steady_clock::now();
        for (double seconds = 0; seconds < length + 0.5;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            engine.Step(now - seconds);
            seconds = now;
        }
    }
    const std::string recording = ReadFile(folder / "out.raw");
    std::vector<std::int16_t> samples(recording.size() / 2);
    std::memcpy(samples.data(), recording.data(), samples.size() * 2);
    const auto heard = [](std::int16_t sample) { return std::abs(sample) > 1; };
    const auto first = std::ranges::find_if(samples, heard);
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), heard);
    ASSERT_NE(first, samples.end());
    constexpr double SamplesPerSecond = 44100 * 2;
    // The clip itself fades in and out over its first and last millisecond.
    EXPECT_GE(static_cast<double>(last.base() - first) / SamplesPerSecond, length - 0.003);
}

TEST(SdlMixer, DoesNotOpenWithoutASoundCard) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(SdlMixer::Open());
}

}  // namespace
}  // namespace tarvelon
