/*
 * Drives the audio service against a fake mixer and checks which clips were loaded, played and can
 * be heard. The tests call the service, move the engine's time on with RunFor and then read the
 * mixer's lists.
 */
#include <gmock/gmock.h>

#include "services/audio/game_audio_service.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Audio : testing::Test, TestEngine {
    // Must stay above audio, which is constructed from it: members are initialised in the order
    // they are declared.
    FakeMixer& mixer = outside.mixer;
    GameAudioService audio{mixer};
};

TEST_F(Audio, WhileMutedOnlyLoopsAndMusicStartAndTheyAreHeardOnUnmuting) {
    audio.SetMuteSound(true);
    audio.SetMuteMusic(true);
    // A muted sound that does not loop is refused outright and its clip is not even loaded, which
    // is why bell is absent from the loaded list below.
    EXPECT_FALSE(audio.Play("bell", false));
    audio.PlayOneShot("bell", false);
    EXPECT_TRUE(audio.Play("wind", true));
    audio.PlayMusic("theme", 0);
    EXPECT_THAT(mixer.Audible(), IsEmpty());

    audio.SetMuteSound(false);
    audio.SetMuteMusic(false);
    EXPECT_THAT(mixer.Audible(), ElementsAre("theme", "wind"));
    EXPECT_THAT(mixer.loaded, ElementsAre("wind", "theme"));
}

TEST_F(Audio, AOneShotPlayedAgainRunsToItsOwnEndAndThenReleasesItsClip) {
    // The plays begin at 0 and 0.8 seconds. At 1.6 the bell is still heard because of the second
    // one, and by 2.0 that has ended too.
    audio.PlayOneShot("bell", true);
    RunFor(0.8);
    audio.PlayOneShot("bell", true);
    RunFor(0.8);
    EXPECT_THAT(mixer.Audible(), ElementsAre("bell"));
    RunFor(0.4);
    EXPECT_FALSE(audio.Stop("bell"));
    audio.Preload("bell");
    // The two plays shared one load. The second entry comes from Preload, which had to load again
    // because the clip had been released.
    EXPECT_THAT(mixer.loaded, ElementsAre("bell", "bell"));
}

TEST_F(Audio, AOneShotThatBeginsLateKeepsItsVoiceUntilItHasEnded) {
    mixer.startsLate = 0.05;
    audio.PlayOneShot("bell", false);
    // The clip ends 0.05 late, so it is still heard 0.02 past its nominal length and silent at
    // 0.08.
    RunFor(FakeMixer::ClipSeconds + 0.02);
    EXPECT_THAT(mixer.Audible(), ElementsAre("bell"));
    RunFor(0.06);
    EXPECT_THAT(mixer.Audible(), IsEmpty());
    EXPECT_FALSE(audio.Stop("bell"));
}

TEST_F(Audio, OnlyTheLatestMusicAndTheLatestPauseCount) {
    // The later request replaces the earlier one, so old does not start even after its own 2
    // seconds are up.
    audio.PlayMusic("old", 2);
    audio.PlayMusic("new", 1);
    RunFor(3);
    EXPECT_THAT(mixer.played, ElementsAre("new"));

    audio.MuteLevelMusic(1);
    audio.MuteLevelMusic(2);
    // At 1.5 seconds the first pause would have ended, but the second has replaced it and holds
    // until 2.
    RunFor(1.5);
    EXPECT_THAT(mixer.Audible(), IsEmpty());
    RunFor(1);
    EXPECT_THAT(mixer.Audible(), ElementsAre("new"));

    audio.MuteLevelMusic(1);
    // The music is stopped during a pause, and the end of that pause must not bring it back.
    audio.StopAndReleaseCurrentMusic();
    RunFor(2);
    EXPECT_THAT(mixer.Audible(), IsEmpty());
}

TEST_F(Audio, AMissingSoundIsLoggedAndTriedAgainNextTime) {
    mixer.missing = {"bell"};
    audio.PlayOneShot("bell", false);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot load sound with id bell")));
    // The failure is not remembered: once the clip can be loaded, the next request plays it after
    // its delay.
    mixer.missing.clear();
    audio.PlayDelayed("bell", 1, false);
    EXPECT_THAT(mixer.Audible(), IsEmpty());
    RunFor(1.1);
    EXPECT_THAT(mixer.Audible(), ElementsAre("bell"));
}

}  // namespace
}  // namespace tarvelon
