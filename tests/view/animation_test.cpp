/*
 * Tests the animation layer in two groups. The first covers behaviour in time: clips and their
 * transitions, tweens, curves and particles. The second covers how motion is thinned out: movement
 * too slow to be seen on every frame is passed on only on frames shared by all such motions, every
 * fourth one by the engine's frame count. Those tests step frame by frame, compare positions
 * before and after, and limit both the number of updates and the distance between what is shown
 * and the true value.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/stage_fixture.h"
#include "view/animation/animator.h"
#include "view/animation/curve.h"
#include "view/animation/particles.h"
#include "view/animation/tween.h"

namespace tarvelon {
namespace {

// The clips form a small state machine. The idle clip loops while Busy is false, and the busy clip
// takes over when it is true. The out clip lasts one second, raises an event half way and leads on
// to away, and from there the trigger leads to back. The animator is looked up in the root, so the
// root has to be declared first.
struct Animation : StageFixture {
    QQuickItem* root = Show(R"(Item {
        id: root
        Animator {
            id: moves
            Clip { name: "idle"; when: "!Busy"; loop: true; NumberAnimation { target: root; property: "y"; from: 0; to: 100; duration: 1000 } }
            Clip { name: "out"; next: "away"
                SequentialAnimation {
                    PauseAnimation { duration: 500 }
                    ScriptAction { script: moves.Raise("half") }
                    NumberAnimation { target: root; property: "x"; to: 100; duration: 500 }
                }
            }
            Clip { name: "away" }
            Clip { name: "back"; trigger: "Return"; from: ["away"] }
            Clip { name: "busy"; when: "Busy" }
        }
    })");
    Animator* moves = ById<Animator>(root, "moves");
};

TEST_F(Animation, ClipsFollowScaledTimeAndRestWhileHidden) {
    RunFor(1.5);
    EXPECT_NEAR(root->y(), 50, 3);
    // Normalized time goes on counting through the loops, while y starts again with each of them:
    // after 1.5 rounds y is back at 50.
    EXPECT_NEAR(moves->NormalizedTime(), 1.5, 0.03);

    const qreal before = root->y();
    engine::Loop().SetTimeScale(0);
    RunFor(0.3);
    engine::Loop().SetTimeScale(1);
    root->setVisible(false);
    RunFor(0.3);
    // One comparison covers both pauses: 0.3 s at a time scale of zero, then 0.3 s hidden at
    // normal speed. Movement in either would change y.
    EXPECT_EQ(root->y(), before);
}

TEST_F(Animation, ATriggerWaitsForTheStateThatItLeaves) {
    std::vector<QString> events;
    QObject::connect(moves, &Animator::raised, [&](const QString& name) { events.push_back(name); });
    moves->Play("out");
    // Set while the out clip plays, which is not a state that this trigger leaves. It is kept, and
    // takes effect when away is reached after 1 s, between the two checks at 0.9 and 1.1 s.
    moves->SetTrigger("Return");
    RunFor(0.9);
    EXPECT_EQ(moves->CurrentState(), "out");
    RunFor(0.2);
    EXPECT_EQ(moves->CurrentState(), "back");
    // The out clip was not cut short, since x got to its end value.
    EXPECT_EQ(root->x(), 100);
    EXPECT_THAT(events, testing::ElementsAre("half"));
}

TEST_F(Animation, WhatIsAskedWhileHiddenHoldsWhenShown) {
    root->setVisible(false);
    // Asked for while hidden, and in force as soon as the item is shown, without a frame in
    // between.
    moves->Play("away");
    root->setVisible(true);
    EXPECT_EQ(moves->CurrentState(), "away");

    root->setVisible(false);
    moves->SetBool("Busy", true);
    root->setVisible(true);
    EXPECT_EQ(moves->CurrentState(), "busy");
    // Once its condition no longer holds, the busy clip gives way to the one whose condition does.
    moves->SetBool("Busy", false);
    EXPECT_EQ(moves->CurrentState(), "idle");
}

TEST_F(Animation, ATweenReplacesTheOneBeforeIt) {
    float progress = 0;
    tween::Run(root, 1, [&](float value) { progress = value; });
    tween::To(root, "x", 1000, 5);
    RunFor(0.5);
    // The first tween would still be pulling x towards 1000 when the check is made, as it lasts 5
    // s and only 2.5 s pass. Ending at -10 shows that it was replaced. The progress tween on the
    // same item is not tied to x and runs to its end.
    tween::To(root, "x", -10, 1);
    RunFor(2);
    EXPECT_EQ(root->x(), -10);
    EXPECT_EQ(progress, 1);
}

TEST_F(Animation, ACurveIsLevelBeyondItsKeys) {
    const QQuickItem* holder =
        Show("Item { Curve { id: curve; keys: [Qt.point(1, 10), Qt.point(3, 20), Qt.point(4, 0)] } }");
    // Between the keys the curve is straight: 2 is half way from 10 to 20, and 3.5 half way from
    // 20 to 0. At 0 and at 9 it holds the value of the nearest key.
    for (const auto& [x, y] : {std::pair{0.0f, 10.0f}, {2.0f, 15.0f}, {3.5f, 10.0f}, {9.0f, 0.0f}}) {
        EXPECT_EQ(ById<Curve>(holder, "curve")->Evaluate(x), y);
    }
}

TEST_F(Animation, StoppedParticlesLiveOutTheirLives) {
    auto* outer = Show<Particles>("Particles { Particles { id: inner; rate: 10; burst: 5; variation: 0 } }");
    const auto* inner = ById<Particles>(outer, "inner");
    RunFor(0.57);
    // Stopping the outer system also stops the one nested in it.
    outer->Stop();
    RunFor(0.3);
    // 5 particles from the burst and 6 emitted at ten a second. None has died 0.3 s after the
    // stop, and none is left a second later.
    EXPECT_EQ(inner->Count(), 11u);
    RunFor(1);
    EXPECT_EQ(inner->Count(), 0u);
}

TEST_F(Animation, ParticlesAndGlowsKeepTheirPlaceFromOneFrameToTheNext) {
    auto* both = Show(R"(Item {
        x: 600; y: 1200
        Particles { source: "art/kit/sparkle.svg"; colors: ["red"]; width: 100; height: 100; rate: 20; speed: 0 }
        Sprite { id: coin; source: "art/icons/gold.svg" }
    })");
    // The particles and the coin are far away from this corner, so a change in it means that
    // something was drawn in the wrong place.
    const QRect corner(0, 0, 100, 100);
    const QImage untouched = host.Screenshot().copy(corner);
    for (const qreal glow : {0.3, 0.6, 0.9}) {
        // Changing the glow makes the coin redraw while the particles go on, which is when one
        // could disturb the place of the other.
        ById(both, "coin")->setProperty("glow", glow);
        RunFor(0.2);
        EXPECT_EQ(host.Screenshot().copy(corner), untouched) << glow;
    }
}

TEST_F(Animation, SlowMotionsShareTheirFramesAndQuickOnesTakeEvery) {
    // Both swing through the middle, where they are quickest: a twentieth of a pixel a frame, and several pixels.
    auto* scene = Show(R"(Item {
        Drift { id: slow; dx: 20; period: 20; phase: 0.25; Item { width: 100; height: 100; scale: 0.9 } }
        Drift { id: quick; dx: 2000; period: 20; phase: 0.25; Item { width: 100; height: 100 } }
        Travel { id: travel; dy: 10; period: 2.4; phase: 0.2; Item { width: 100; height: 100; scale: 0.9 } }
        Item {
            id: figure
            property real lean
            NumberAnimation on lean { from: 0; to: 10; duration: 10000 }
            QtObject { id: shown; property real lean }
            Steady { of: figure; to: shown; weights: ({ lean: 8 }) }
        }
    })");
    // Reads where the moved child ends up in the scene, since the shift may be applied to the
    // wrapper or to the child.
    const auto placeOf = [scene](const char* id) {
        return ById(scene, id)->childItems().front()->mapToScene(QPointF());
    };
    const auto leanShown = [scene] { return ById<QObject>(scene, "shown")->property("lean").toReal(); };
    struct Seen {
        int moves = 0;
        int movesOffTheSharedFrames = 0;
    };
    std::map<std::string, Seen> seen;
    const auto note = [&](const std::string& name, bool hasMoved) {
        seen[name].moves += static_cast<int>(hasMoved);
        // Frames whose count divides by four are the shared ones. Slow motions that moved on
        // different frames would together cause a redraw on nearly all of them.
        seen[name].movesOffTheSharedFrames += static_cast<int>(hasMoved && engine::FrameCount() % 4 != 0);
    };
    // Lets the scene settle first, so the updates made on showing it are not counted.
    RunFor(0.1);
    for (int frame = 0; frame < 60; ++frame) {
        const QPointF slowBefore = placeOf("slow");
        const QPointF quickBefore = placeOf("quick");
        const QPointF travelBefore = placeOf("travel");
        const qreal leanBefore = leanShown();
        Step();
        note("slow", placeOf("slow") != slowBefore);
        note("quick", placeOf("quick") != quickBefore);
        note("travel", placeOf("travel") != travelBefore);
        note("lean", leanShown() != leanBefore);
    }
    EXPECT_EQ(seen["quick"].moves, 60);
    // The travel is at full opacity all the while, which is no fade to be shown on every frame.
    for (const char* name : {"slow", "travel", "lean"}) {
        EXPECT_GE(seen[name].moves, 3) << name;
        // 60 frames hold 15 shared ones, so a slow motion cannot move more often than that. The
        // lower limit makes sure that it is not simply standing still.
        EXPECT_LE(seen[name].moves, 15) << name;
        EXPECT_EQ(seen[name].movesOffTheSharedFrames, 0) << name;
    }
    // What is drawn trails what the clip says by less than a quarter pixel, which is a sixteenth of a degree here.
    EXPECT_NEAR(leanShown(), ById<QObject>(scene, "figure")->property("lean").toReal(), 1.0 / 16);
}

TEST_F(Animation, AShiftOfPicturesDrawnAtWholePixelsWaitsForTheNextPixel) {
    // A tenth of a pixel a frame. Upright, the picture is copied to the nearest whole pixel, and a move that stays
    // within it would redraw the same pixels; scaled, it is filtered, and a quarter pixel shows.
    const struct {
        const char* picture;
        int leastMoves;
        int mostMoves;
    } cases[] = {{"Art { source: \"art/kit/disc_gold.svg\" }", 12, 16},
                 {"Art { source: \"art/kit/disc_gold.svg\"; scale: 0.8 }", 24, 30}};
    for (const auto& each : cases) {
        auto* drift =
            Show(fmt::format("Drift {{ x: 300; y: 300; dx: 80; period: 20; phase: 0.19; {} }}", each.picture));
        RunFor(0.1);
        const auto placeOf = [drift] { return drift->childItems().front()->mapToScene(QPointF()); };
        int moves = 0;
        int movesUnseen = 0;
        int movesOffTheSharedFrames = 0;
        QImage before = host.Screenshot();
        for (int frame = 0; frame < 120; ++frame) {
            const QPointF placeBefore = placeOf();
            Step();
            const QImage now = host.Screenshot();
            if (placeOf() != placeBefore) {
                ++moves;
                // A move that leaves the screenshot equal to that of the frame before cost a
                // redraw and showed nothing.
                movesUnseen += static_cast<int>(now == before);
                movesOffTheSharedFrames += static_cast<int>(engine::FrameCount() % 4 != 0);
            }
            // Updated on every frame, moved or not, so the comparison is with the frame directly
            // before.
            before = now;
        }
        EXPECT_EQ(movesUnseen, 0) << each.picture;
        EXPECT_EQ(movesOffTheSharedFrames, 0) << each.picture;
        EXPECT_GE(moves, each.leastMoves) << each.picture;
        EXPECT_LE(moves, each.mostMoves) << each.picture;
        // The next case must not have this picture in its screenshots.
        Destroy(drift);
    }
}

TEST_F(Animation, AJointIsPassedOnOnceItsOwnChangeCanBeSeen) {
    // Both move the part by eight units a degree: the lean by a sixth of a pixel a frame, the nod by a sixtieth.
    auto* figure = Show(R"(Item {
        property real lean
        property real nod
        NumberAnimation on lean { from: 0; to: 20; duration: 10000 }
        NumberAnimation on nod { from: 0; to: 2; duration: 10000 }
        QtObject { id: shown; property real lean; property real nod }
        Steady { of: parent; to: shown; weights: ({ lean: 8, nod: 8 }) }
    })");
    auto* shown = ById<QObject>(figure, "shown");
    std::map<std::string, int> changes;
    for (int frame = 0; frame < 60; ++frame) {
        const qreal leanBefore = shown->property("lean").toReal();
        const qreal nodBefore = shown->property("nod").toReal();
        Step();
        changes["lean"] += static_cast<int>(shown->property("lean").toReal() != leanBefore);
        changes["nod"] += static_cast<int>(shown->property("nod").toReal() != nodBefore);
    }
    // The two joints are judged separately. In one second the nod turns 0.2 degrees, which is 1.6
    // units or 0.8 pixel, enough for three steps of a quarter pixel. If the lean carried the nod
    // along, the nod would change as often as the lean.
    EXPECT_GE(changes["lean"], 10);
    EXPECT_LE(changes["nod"], 3);
    for (const char* joint : {"lean", "nod"}) {
        // Degrees times 8 gives units, and half of that gives pixels. However rarely a joint is
        // passed on, it stays less than a quarter pixel behind.
        EXPECT_LT(std::abs(shown->property(joint).toReal() - figure->property(joint).toReal()) * 8 * 0.5, 0.25)
            << joint;
    }
}

TEST_F(Animation, AStillNumberIsShownWhereItCameToRest) {
    // A hop that ends a hundredth of a pixel from where the target was last shown: never enough to be due, yet the
    // target must not rest that hundredth away.
    auto* scene = Show(R"(Item {
        QtObject { id: hop; property real scale: 1 }
        NumberAnimation { target: hop; property: "scale"; to: 1.0002; duration: 300; running: true }
        Item { id: button; width: 100; height: 100 }
        Steady { of: hop; to: button; weights: ({ scale: 50 }) }
    })");
    RunFor(0.2);
    // The hop is still under way at 0.2 s, and its whole change is 0.0002 * 50 = 0.01 units, too
    // little to be passed on.
    EXPECT_EQ(ById(scene, "button")->scale(), 1);
    RunFor(0.3);
    // The hop ended at 0.3 s. The comparison is exact, because a number that has come to rest is
    // passed on however small the remainder is.
    EXPECT_EQ(ById(scene, "button")->scale(), ById<QObject>(scene, "hop")->property("scale").toReal());
}

}  // namespace
}  // namespace tarvelon
