#include <gmock/gmock.h>

#include <cstdlib>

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

TEST(SdlMixer, DoesNotOpenWithoutASoundCard) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(SdlMixer::Open());
}

}  // namespace
}  // namespace tarvelon
