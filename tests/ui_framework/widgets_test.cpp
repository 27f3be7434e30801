/*
 * Tests the framework's widgets against fakes for whatever lies outside them: a clock set by hand,
 * a fake advertisement source, and a device that records pulses and supplies screen insets. The
 * fixture binds the clock before a test body makes its first widget, so countdowns read it instead
 * of real time. Tests then move time, input or screen size and compare what the widgets display,
 * count or report about their geometry.
 */
#include <gmock/gmock.h>

#include "ads/fake_mediation.h"
#include "ads/mediation.h"
#include "core/clock/i_time_provider.h"
#include "support/stage_fixture.h"
#include "ui_framework/screen_fit/screen_shape.h"
#include "ui_framework/taptic.h"
#include "ui_framework/widgets/button_timer.h"
#include "ui_framework/widgets/hold_progress_button.h"
#include "ui_framework/widgets/move_content_hold_button.h"
#include "ui_framework/widgets/watch_ad_button.h"
#include "view/animation/animator.h"

namespace tarvelon {
namespace {

// Stands still until a test adds to its seconds, which makes a leap of many hours possible within
// one frame.
struct SetClock final : ITimeProvider {
    DateTime CurrentTime() const override { return {}; }
    double TotalSeconds() const override { return seconds; }
    bool IsUsingServerTime() const override { return false; }
    void UseServerTime(bool) override {}

    double seconds = 6e10;
};

struct Widgets : StageFixture {
    Widgets() { services.BindInstance<ITimeProvider>(clock); }

    template <class T>
    T* Make(std::string_view qml) {
        return Show<T>(qml, "import Tarvelon.Framework");
    }

    // Leaves the pointer pressed. The caller has to release it on the same item, which lets a test
    // look at the widget in between.
    void Hold(const QQuickItem* item, double seconds) {
        host.Press(Middle(item));
        RunFor(seconds);
    }

    SetClock clock;
    int count = 0;
};

TEST_F(Widgets, ACountdownFollowsTheGameClockAndFinishesOnce) {
    auto* timer = Make<ButtonTimer>("ButtonTimer { timerRoot: text; timerText: text; Label { id: text } }");
    QObject::connect(timer, &ButtonTimer::finished, [this] { ++count; });
    const auto* text = ById<Label>(timer, "text");
    timer->StartTimer(360'000);
    // The leaps add up. 360,000 s are 100 hours; after 3,600 and then 352,675 s there are 3,725 s
    // left, which is one hour, two minutes and five seconds.
    const std::pair<double, const char*> readings[] = {{0, "100:00:00"}, {3600, "99:00:00"}, {352'675, "01:02:05"}};
    for (const auto& [leap, shown] : readings) {
        clock.seconds += leap;
        Step();
        EXPECT_EQ(text->Text(), shown);
    }
    // Uses up exactly the 3,725 s that were left. The extra update at zero must not raise the
    // finished signal a second time.
    clock.seconds += 3725;
    Step();
    timer->UpdateTimer(0);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(count, 1);
}

TEST_F(Widgets, AHoldCountsOnlyWhenItIsLongEnough) {
    auto* button = Make<HoldProgressButton>("HoldProgressButton { width: 200; height: 200; holdDuration: 1 }");
    QObject::connect(button, &HoldProgressButton::holdClicked, [this] { ++count; });
    // The count runs on through the cases. Two holds of 0.9 s do not add up to one long hold, and
    // a hold of 3 s still gives one click, not three.
    for (const auto& [seconds, clicks] : {std::pair{0.9, 0}, {0.9, 0}, {3.0, 1}}) {
        Hold(button, seconds);
        host.Release(Middle(button));
        EXPECT_EQ(count, clicks);
    }
}

TEST_F(Widgets, AHeldButtonShiftsAndRepeatsUntilItIsBlocked) {
    auto* button = Make<MoveContentHoldButton>(R"(MoveContentHoldButton {
        width: 200; height: 200; childrensToMove: [face]; pressedDeltaPos: Qt.point(0, 10)
        clickTimeoutByHoldDuration: Curve { keys: [Qt.point(0, 0.2)] }
        Item { id: face }
    })");
    QObject::connect(button, &Button::clicked, [this] { ++count; });
    const auto faceTop = [&] { return ById(button, "face")->mapToItem(button, {}).y(); };
    Hold(button, 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(faceTop(), 10);

    // Blocking takes effect in the middle of a press: the face moves back, and neither another
    // second of holding nor the release adds a click.
    button->SetIsBlocked(true);
    RunFor(1);
    host.Release(Middle(button));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(faceTop(), 0);
}

TEST_F(Widgets, ACanvasFollowsTheShapeOfTheScreen) {
    const struct {
        QSize screen;
        qreal referenceHeight;
        bool matchesHeight;
    } cases[] = {{{540, 1170}, 2340, false}, {{540, 960}, 1920, false}, {{768, 1024}, 1920, true}};
    // The canvas is 1080 wide and as high as the screen's shape asks, 1080 * 1170 / 540 = 2340,
    // but not below 1920. A screen of 768 by 1024 would give 1440, so it is held at 1920 and
    // matched by height instead.
    for (const auto& [screen, referenceHeight, matchesHeight] : cases) {
        host.Resize(screen);
        const auto* canvas = Make<CanvasScaler>("CanvasScaler { CanvasHeightScaler {} UICanvasInitializer {} }");
        const auto* camera =
            Make<height_scaling_perspective_camera>("HeightScalingPerspectiveCamera { fieldOfView: 48 }");
        RunFor(0.1);
        // The field of view grows with the height: 48 * 2340 / 1920 is 58.5 on the tallest screen.
        EXPECT_NEAR(camera->FieldOfView(), 48 * referenceHeight / 1920, 0.1);
        EXPECT_NEAR(canvas->height(), referenceHeight, 1);
        EXPECT_NEAR(canvas->ReferenceResolution().height(), referenceHeight, 1);
        EXPECT_EQ(canvas->MatchHeight(), matchesHeight);
    }
}

TEST_F(Widgets, AFullScreenPictureCoversItsParent) {
    const struct {
        int height;
        QSizeF size;
        qreal scale;
    } cases[] = {{2500, {1540.527, 2500}, 1}, {1500, {1000, 1622.821}, 1.125}};
    for (const auto& [height, size, scale] : cases) {
        const auto* room =
            Make<QQuickItem>(fmt::format("Item {{ width: 1000; height: {}; FullScreenSpriteHelper {{}} }}", height));
        Step();
        const QQuickItem* picture = room->childItems().front();
        EXPECT_NEAR(picture->width(), size.width(), 0.01);
        EXPECT_NEAR(picture->height(), size.height(), 0.01);
        EXPECT_NEAR(picture->scale(), scale, 1e-4);
    }
}

TEST_F(Widgets, APulseWaitsForItsTimeAndHeedsTheSwitch) {
    Taptic::Medium(0);
    Taptic::Medium(0.1f);
    EXPECT_EQ(device.pulses.size(), 1u);
    Taptic::SetTapticOn(false);
    Taptic::Medium(0);
    RunFor(0.2);
    // The second pulse was asked for while the switch was on, so it still comes after its delay.
    // The one asked for afterwards is dropped.
    EXPECT_EQ(device.pulses.size(), 2u);
}

TEST_F(Widgets, WatchControlsFollowWhetherAnAdvertisementIsReady) {
    FakeMediation advertisements;
    advertisements.Launch(Ports());
    const auto* button = Make<WatchADButton>(R"(WatchADButton {
        Item { id: blocker } WatchAdAvailability { blocker_image: blocker; rotating_element: blocker } })");
    // The button and the blocker are separate controls, so both are read to make sure that they
    // agree.
    const auto isOffered = [&] { return std::pair(button->Interactable(), !ById(button, "blocker")->isVisible()); };
    RunFor(0.5);
    EXPECT_EQ(isOffered(), std::pair(false, false));

    mediation::instance().initialize(false);
    // Availability is looked up periodically, so a full period has to pass before the controls can
    // be expected to follow.
    RunFor(WatchADButton::CheckAvailablePeriod);
    EXPECT_EQ(isOffered(), std::pair(true, true));
}

TEST_F(Widgets, TheSafeAreaIsKeptOnlyOnTheSidesThatAreAskedFor) {
    // A pixel of this stage is two units of its canvas.
    device.insets = {.left = 5, .top = 40, .right = 0, .bottom = 20};
    // In canvas units the insets are 10 on the left, 80 at the top and 40 at the bottom. The first
    // item is thus 1080 - 10 wide and 1920 - 80 - 40 high. The second gives up nothing but the 40
    // at the bottom, the third moves up by 80, and the fourth grows by 40.
    const std::pair<const char*, QRectF> cases[] = {
        {"AdaptiveRect {}", {10, 80, 1070, 1800}},
        {"AdaptiveRect { adaptiveWidth: false; adaptiveTop: false }", {0, 0, 1080, 1880}},
        {"MoveUpToSafeZone { width: 100; height: 100 }", {0, -80, 100, 100}},
        {"StretchDownFromSafeZone { width: 100; height: 100 }", {0, 0, 100, 140}}};
    for (const auto& [qml, area] : cases) {
        const auto* item = Make<QQuickItem>(qml);
        RunFor(0.1);
        EXPECT_EQ(QRectF(item->position(), item->size()), area) << qml;
    }
}

TEST_F(Widgets, APressAndItsReleaseEachTriggerAClip) {
    const auto* button = Make<QQuickItem>(R"(Button {
        width: 200; height: 200
        ButtonAnimationHelper {}
        Animator { id: moves; Clip { name: "up"; trigger: "up" } Clip { name: "down"; trigger: "down" } } })");
    Step();
    Hold(button, 0.1);
    EXPECT_EQ(ById<Animator>(button, "moves")->CurrentState(), "down");
    host.Release(Middle(button));
    RunFor(0.1);
    EXPECT_EQ(ById<Animator>(button, "moves")->CurrentState(), "up");
}

}  // namespace
}  // namespace tarvelon
