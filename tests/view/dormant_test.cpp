/*
 * Checks a family of older helper functions, and the quad canvas that goes with them, against real
 * scenes on the test stage. The helpers are asked for pointer state, bounds, texture values,
 * layout and scenes, and the answers are compared with numbers worked out from the scene's sizes.
 * Quads are collected into a batch and reach the screen when the batch is flushed while a layer is
 * rendering, so the drawing tests pass a callback to the layer and read pixels from a screenshot.
 * A tiny picture of four colours shows which way up and which way round each result is.
 */
#include <gmock/gmock.h>

#include <QtTest/qtesttouch.h>
#include <QPointingDevice>

#include "support/scratch_folder.h"
#include "support/stage_fixture.h"
#include "view/animation/animator.h"
#include "view/dormant/canvas.h"
#include "view/dormant/immediate_layer.h"
#include "view/dormant/scene_helpers.h"
#include "view/dormant/screen_helpers.h"
#include "view/dormant/texture_helpers.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;

// Written as alpha, red, green, blue, the layout of QRgb, so they compare directly with what
// QImage::pixel returns.
constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF, Black = 0xFF000000;
constexpr glm::vec4 Untinted{1};

/// Red and green above blue and white.
QImage Chequer() {
    // An image built over a buffer does not own it. The copy is needed because this array ends
    // with the function.
    constexpr QRgb pixels[] = {Red, Green, Blue, White};
    // NOLINTNEXTLINE(*-reinterpret-cast): QImage reads the pixels as bytes
    return QImage(reinterpret_cast<const uchar*>(pixels), 2, 2, QImage::Format_ARGB32).copy();
}

// Puts both corners into one vector, min first, so that one comparison covers a whole box and a
// failure prints all four numbers.
glm::vec4 Corners(const math::bbox2d& box) {
    return {box.min, box.max};
}

using OlderHelpers = StageFixture;

TEST_F(OlderHelpers, TheFirstFingerIsFollowedFrameByFrameAndTheMouseIsNot) {
    Show("PointerArea { width: 400; height: 400 }");
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each use makes a temporary sequence that sends its event when it is destroyed, at the end of
    // the statement, so the state can be read on the next line.
    const auto finger = [&] { return QTest::touchEvent(&host.Window(), screen.get()); };
    const auto seen = [] {
        return std::tuple(helpers::get_pointer_position().x, helpers::is_pointer_down(), helpers::is_pointer_up(),
                          helpers::is_pointer_over_ui_object(0));
    };
    host.Press({50, 50});
    // A mouse press at 50 leaves the position at 0 and all flags off, which is the same state as
    // with no finger at all.
    EXPECT_EQ(seen(), std::tuple(0.0f, false, false, false));
    host.Release({50, 50});

    finger().press(1, {100, 100});
    EXPECT_EQ(seen(), std::tuple(100.0f, true, false, true));
    EXPECT_FALSE(helpers::is_pointer_over_ui_object(1));
    Step();
    // The down flag lasts for a single frame, while the position and the area under the finger
    // stay as long as the finger does.
    EXPECT_EQ(seen(), std::tuple(100.0f, false, false, true));
    finger().release(1, {300, 100});
    // In the frame of the release the last position can still be read, but the finger no longer
    // counts as over the area. One step later the position is back at 0.
    EXPECT_EQ(seen(), std::tuple(300.0f, false, true, false));
    Step();
    EXPECT_EQ(seen(), std::tuple(0.0f, false, false, false));
}

TEST_F(OlderHelpers, BoundsAreGivenOnTheScreenInTheViewportAndThroughTheCamera) {
    // The canvas has twice the window's pixels, so the box from (540, 480) to (810, 960) lies at
    // 270 to 405 across and 240 to 480 down. Divided by 1080 and 1920, the canvas numbers give
    // 0.5, 0.25, 0.75 and 0.5. The orthographic size is half the height seen, so 480 makes one
    // unit a pixel, and subtracting the window's centre (270, 480) gives the world box.
    auto* root = Show(R"(Item {
        Camera { centerX: 0; centerY: 0; orthographicSize: 480 }
        Item { id: box; x: 540; y: 480; width: 270; height: 480 }
    })");
    const QQuickItem& box = *ById(root, "box");
    EXPECT_EQ(Corners(helpers::screen_world_bounds()), glm::vec4(-270, -480, 270, 480));
    EXPECT_EQ(Corners(helpers::rect_transform_screen_bound(box)), glm::vec4(270, 240, 405, 480));
    EXPECT_EQ(Corners(helpers::rect_transform_viewport_bound(box)), glm::vec4(0.5, 0.25, 0.75, 0.5));
    EXPECT_EQ(Corners(helpers::rect_transform_world_bound(box, true)), glm::vec4(0, -240, 135, 0));
}

TEST_F(OlderHelpers, TexturesAreReadBottomRowFirst) {
    int width = -1;
    int height = -1;
    std::vector<float> values;
    EXPECT_FALSE(helpers::load_texture_channel("art/nothing", 0, 1, 0, values, width, height));
    // A texture that cannot be loaded leaves the sizes as the caller set them.
    EXPECT_EQ(width, -1);

    // Values run from 2 for an empty channel to 6 for a full one. The bottom row, blue and white,
    // comes first: red reads 2, 6 there and then 6, 2 for the red and green row above. Channel -1
    // gives 6 for each of these four opaque pixels.
    const std::pair<int, std::vector<float>> cases[] = {{0, {2, 6, 6, 2}}, {2, {6, 6, 2, 2}}, {-1, {6, 6, 6, 6}}};
    for (const auto& [channel, expected] : cases) {
        ASSERT_TRUE(helpers::load_texture_channel(Chequer(), 2, 6, channel, values, width, height));
        EXPECT_EQ(values, expected) << channel;
    }

    std::vector<helpers::color32> pixels;
    ASSERT_TRUE(helpers::load_texture_pixels_color32("art/icons/coin", pixels, width, height));
    ASSERT_EQ(std::ssize(pixels), width * height);
    EXPECT_EQ(pixels.front().a, 0);
    // Pixels lie row after row, so the middle one is found by skipping half the rows and then half
    // a row. The coin is opaque there and transparent in its corner.
    EXPECT_EQ(pixels[height / 2 * width + width / 2].a, 255);
}

TEST_F(OlderHelpers, LayoutsAndClipsAreMeasuredAtOnce) {
    auto* root = Show(R"(Column {
        Column { Item { id: inner; width: 10; height: 10 } }
        Item { id: below; width: 10; height: 10 }
        Animator { id: moves; Clip { name: "wait"; PauseAnimation { duration: 1500 } } }
    })");
    ById(root, "inner")->setHeight(70);
    helpers::refreshlayout_groups_immediate_and_recursive(*root);
    // Both columns have been laid out again without a frame in between: the outer one moves its
    // second child only once the inner one has grown from 10 to 70.
    EXPECT_EQ(ById(root, "below")->y(), 70);
    EXPECT_EQ(helpers::get_animation_clip_length(*ById<Animator>(root, "moves"), "wait"), 1.5f);
    // Lengths are in seconds, so 1500 milliseconds read 1.5. A name that no clip has gives -1,
    // which callers must tell apart from a length.
    EXPECT_EQ(helpers::get_animation_clip_length(*ById<Animator>(root, "moves"), "run"), -1);
}

TEST_F(OlderHelpers, ScenesAreAddedUnloadedAndReplaced) {
    const ScratchFolder folder;
    const auto load = [&](const char* name, bool additive) {
        WriteFile(folder / name, "import QtQuick; Item {}");
        Await(helpers::load_scene_async_and_wait(folder / name, additive));
    };
    // Steps a frame before reading the canvas, then joins the scenes' file names in child order,
    // so one string shows both which scenes are open and how they are stacked.
    const auto open = [this] {
        Step();
        QStringList names;
        for (const QQuickItem* scene : stage.Canvas()->childItems()) {
            EXPECT_EQ(scene->size(), Stage::DesignSize);
            names << qmlContext(scene)->baseUrl().fileName();
        }
        return names.join(u' ').toStdString();
    };
    load("meadow.qml", false);
    load("sky.qml", true);
    EXPECT_EQ(open(), "meadow.qml sky.qml");
    // Unloading goes by the name without its extension, though loading was given the whole path.
    Await(helpers::unload_scene_async_and_wait("meadow"));
    EXPECT_EQ(open(), "sky.qml");
    // Loading without the additive flag removes the scene that was open, here the sky.
    load("meadow.qml", false);
    EXPECT_EQ(open(), "meadow.qml");
}

/// A layer over black, under a camera that makes a unit of the world a pixel of the window.
struct Quads : StageFixture {
    QImage Draw(const std::function<void()>& drawing) {
        // The subscription ends with this function, so each call draws its own callback alone. The
        // screenshot is taken while it is still alive.
        const Subscription handler = layer->on_render.Subscribe(drawing);
        Step();
        return host.Screenshot();
    }

    // With the centre at (270, 480) and half the height at 480, world and window coordinates are
    // the same numbers, so a test can draw and read pixels at one position.
    immediate_layer* layer = Find<immediate_layer>(Show(R"(Rectangle {
        anchors.fill: parent; color: "black"
        Camera { centerX: 270; centerY: 480; orthographicSize: 480 }
        ImmediateLayer { anchors.fill: parent }
    })"));
    canvas quads;
    const QImage texture = Chequer();
};

TEST_F(Quads, EachKindOfQuadLandsOnItsPixels) {
    const texture_sprite sprite{texture, {0, 0, 2, 1}, {0, 1, 1, 1}};
    const QImage shot = Draw([&] {
        quads.render_quad({0, 0}, {100, 100}, texture, Untinted, 0);
        quads.render_quad({200, 0}, {100, 100}, sprite, Untinted, 0);
        quads.render_quad_2({400, 0}, {100, 100}, sprite, {0, 1, 1, 1}, 0);
        // Centre (100, 300), with the length of 160 lying along x at angle 0: the quad covers 20
        // to 180 across and 280 to 320 down. That is why (170, 290) is inside and (100, 325) is
        // not.
        quads.render_quad_rotated({100, 300}, {40, 160}, 0, texture, Untinted, 0);
        // A direction of zero length gives no way to turn the quad, and nothing is drawn.
        quads.render_quad_oriented({300, 300}, {0, 0}, {100, 100}, texture, Untinted, 0);
        // The flags apply to a whole batch, so the quads so far go out with both off before the
        // one that needs both on is added.
        quads.flush(false, false);
        quads.render_quad({0, 0.5f}, {1, 0.5f}, texture, Untinted, 0);
        quads.flush(true, true);
    });
    // The tint without red turns the red texel black and leaves the green one as it was, which the
    // two tinted points show.
    const struct {
        const char* what;
        QPoint at;
        QRgb color;
    } cases[] = {{"top left", {25, 25}, Red},           {"top right", {75, 25}, Green},
                 {"bottom left", {25, 75}, Blue},       {"outside", {103, 50}, Black},
                 {"trimmed sprite", {275, 25}, Blue},   {"tinted red", {425, 75}, Black},
                 {"tinted green", {475, 75}, Green},    {"turned origin", {30, 310}, Red},
                 {"turned far end", {170, 290}, White}, {"beside the turned", {100, 325}, Black},
                 {"no direction", {300, 300}, Black},   {"in the circle", {380, 820}, Red},
                 {"clipped corner", {280, 730}, Black}};
    for (const auto& [what, at, color] : cases) {
        EXPECT_EQ(shot.pixel(at), color) << what;
    }
    EXPECT_EQ(Draw([] {}).pixel(25, 25), Black);
}

TEST_F(Quads, ColoursBlendWithoutASeamAndRunBetweenCorners) {
    const QImage shot = Draw([&] {
        quads.render_quad({0, 200}, {100, 100}, 0);
        quads.render_quad({0, 0}, {100, 100}, QImage(), {1, 1, 1, 0.5f}, 0);
        quads.flush(false, false);
    });
    // Half-transparent white over black is 255 / 2, about 128. The row crosses the diagonal where
    // the quad's two triangles meet; a pixel covered by both would come out near 191.
    for (int x = 5; x < 95; ++x) {
        ASSERT_NEAR(qRed(shot.pixel(x, 50)), 128, 1) << x;
    }
    EXPECT_GT(qRed(shot.pixel(2, 202)), 240);
    EXPECT_GT(qGreen(shot.pixel(2, 297)), 230);
    EXPECT_NEAR(qBlue(shot.pixel(50, 250)), 128, 4);
}

TEST_F(Quads, ABatchIsDrawnWhenItsTextureChangesAndOnlyOnALayer) {
    const QImage shot = Draw([&] {
        quads.render_quad({0, 0}, {100, 100}, texture, Untinted, 0);
        quads.render_quad({100, 0}, {100, 100}, texture, Untinted, 0);
        // Both quads share one batch because they share a texture. Each adds four corners and two
        // triangles, so the second quad's indices are the first's plus 4.
        EXPECT_THAT(quads.batch().indices, ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
        // Equal pixels in a newly made image still count as another texture, which sends the first
        // two quads to the screen. This third one is left waiting, so its place stays black.
        quads.render_quad({200, 0}, {100, 100}, Chequer(), Untinted, 0);
    });
    EXPECT_EQ(shot.pixel(125, 25), Red);
    EXPECT_EQ(shot.pixel(225, 25), Black);
    // The third quad is still in the batch, and flushing it with no layer rendering throws. Once
    // the batch is cleared, the same call has nothing to draw and passes.
    EXPECT_THROW(quads.flush(false, false), std::logic_error);
    quads.clear();
    EXPECT_NO_THROW(quads.flush(false, false));
}

}  // namespace
}  // namespace tarvelon
