#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/sdl_mixer.h"
#include "platform/content/packed_content.h"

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

TEST(SdlMixer, DoesNotOpenWithoutASoundCard) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(SdlMixer::Open());
}

}  // namespace
}  // namespace tarvelon
