/*
 * Holds a finger on the scene and checks what praying starts, what ends it and which effects go
 * with it. The fixture starts the game at once, so a test only presses, lets time run and reads
 * the hero's animation, the effects, the sparks and the mixer. Other tests raise bonus events or
 * play effects directly, and check that these end by time, by an upgrade or by leaving the world.
 */
#include "core/bonuses/i_world_bonuses_service.h"
#include "scene_fixture.h"

namespace tarvelon {
namespace {

using testing::StartsWith;

struct Praying : SceneFixture {
    // In window units; the scene has twice as many, so the sparks appear at (540, 800).
    static constexpr QPointF Finger{270, 400};

    Praying() { Start(); }

    std::string HeroState() { return Loader().HeroCutSceneActor()->Animator()->CurrentState(); }
    Particles& Sparks(bool boosted) { return *Get<ScreenParticlesController>().GetActualParticles(boosted); }
};

TEST_F(Praying, AHoldBringsTheRayTheSparksTheSoundAndAPrayingHero) {
    host.Press(Finger);
    // The hero joins in late: still idle after 0.2 seconds, praying by 0.4.
    RunFor(0.2);
    EXPECT_THAT(HeroState(), StartsWith("idle"));
    RunFor(0.2);
    EXPECT_THAT(HeroState(), StartsWith("pray"));
    EXPECT_TRUE(World().InActiveState() && IsPlaying("ray_hold") && Sparks(false).Playing());
    EXPECT_EQ(Sparks(false).position(), Finger * 2);
    EXPECT_TRUE(outside.mixer.Audible().contains("pray_choir"));

    host.Release(Finger);
    EXPECT_THAT(HeroState(), StartsWith("idle"));
    EXPECT_FALSE(World().InActiveState() || outside.mixer.Audible().contains("pray_choir"));
    // The hero and the choir stop at the release, while the ray and sparks get about 3 seconds to
    // fade.
    RunFor(3.1);
    EXPECT_FALSE(IsPlaying("ray_hold") || Sparks(false).isVisible());
}

TEST_F(Praying, WhateverTakesThePlayersAttentionEndsAHold) {
    // Losing focus, holding for too long, a popup and a jump. The jump comes last, because the
    // flight it starts refuses the press made after the loop.
    const std::function<void()> distractions[] = {
        [] { engine::Loop().SetFocus(false); },
        [this] { RunFor(15); },
        [this] { Popups().Show<CharacterBubblePopup>(); },
        [this] { World().JumpToChapter(2); },
    };
    for (const auto& distract : distractions) {
        host.Press(Finger);
        Step();
        ASSERT_TRUE(World().InActiveState());
        distract();
        RunFor(0.1);
        EXPECT_FALSE(World().InActiveState() || Sparks(false).Playing());
        host.Release(Finger);
        Popups().CloseAll();
        RunFor(1);
    }
    host.Press(Finger);
    EXPECT_FALSE(World().InActiveState()) << "during the flight to the next chapter";
}

TEST_F(Praying, TheHeroDoesNotPrayWithItsHandsFull) {
    const auto canPray = [this] { return Loader().HeroCutSceneActor()->Prayer().CanPray(); };
    EXPECT_TRUE(canPray());
    World().SetUpgradeLevel("player_u02_clothes", 75, true);
    EXPECT_FALSE(canPray());
    // The order counts: each chapter is reached from the one before, with the clothes upgrade
    // already set.
    for (const auto& [chapter, prays] : {std::pair{1, false}, {2, true}, {6, false}}) {
        World().JumpToChapter(chapter);
        SecondsOfTransition();
        EXPECT_EQ(canPray(), prays) << chapter;
    }
}

TEST_F(Praying, EveryHeavenlyPrayerHasAnEffectThatEndsWithItOrWithTheWorld) {
    auto& bonuses = Get<IWorldBonusesService>();
    for (const auto& boost : game.Game.PrayerBoosts) {
        // Raised for 3 seconds: still playing at 2.9, gone by 3.2.
        bonuses.PrayersBonusStarted.Raise(boost.EffectId, 3);
        RunFor(2.9);
        host.Screenshot();
        EXPECT_TRUE(IsPlaying(boost.EffectId));
        RunFor(0.3);
        EXPECT_FALSE(IsPlaying(boost.EffectId));
    }
    // Sixty seconds are far from over when the world changes, so only the switch can end this one
    // and its sound.
    bonuses.PrayersBonusStarted.Raise("prayer_doves", 60);
    Get<IGameStateDataProvider>().SwitchToWorld(1);
    RunFor(1.3);
    EXPECT_FALSE(IsPlaying("prayer_doves") || outside.mixer.Audible().contains("boost_loop"));
}

TEST_F(Praying, PassingEffectsArePooledAndHideThemselves) {
    auto& effects = Get<SceneEffectsManager>();
    for (const char* id : {"donate", "time_warp", "holiness", "upgrade_focus", "upgrade_sparkles"}) {
        const QQuickItem* first = effects.PlayEffect(id, false);
        // The first is still busy, so a second item is needed; once both have finished, the first
        // is handed out again.
        EXPECT_NE(effects.PlayEffect(id, false), first);
        RunFor(0.5);
        host.Screenshot();
        RunFor(3);
        EXPECT_EQ(effects.GetEffect(id, false), first) << id;
    }
    EXPECT_EQ(effects.PlayEffect("no_such_effect", true), nullptr);

    effects.PlayEffect("upgrade_hint", true);
    // Unlike the passing effects above, the hint is still there after 5 seconds and goes only with
    // the upgrade.
    RunFor(5);
    EXPECT_TRUE(IsPlaying("upgrade_hint"));
    World().SetUpgradeLevel("w0_meadow_well", 1, true);
    RunFor(2);
    EXPECT_FALSE(IsPlaying("upgrade_hint"));
}

}  // namespace
}  // namespace tarvelon
