/*
 * Answers questions about the first finger and converts points and boxes between window, viewport
 * and world. The pointer functions each read FirstTouch afresh, so their answers hold for the
 * present frame. Conversions to the world go through world_space, which looks up the camera on
 * each call and so follows a change of scene.
 */
#include "view/dormant/screen_helpers.h"

#include <QQuickWindow>

#include "view/camera.h"
#include "view/dormant/first_touch.h"
#include "view/stage.h"
#include "view/templates.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon::helpers {
namespace {

glm::vec2 to_vector(QPointF point) {
    return {point.x(), point.y()};
}

glm::vec2 screen_size() {
    const QQuickWindow& window = Stage::Current().Window();
    return {window.width(), window.height()};
}

// A null space stands for the window's scene. If the rectangle is rotated, the result is the
// upright box around it, larger than the rectangle itself.
math::bbox2d bound_in(const QQuickItem* space, const QQuickItem& rectangle) {
    const QRectF box = rectangle.mapRectToItem(space, rectangle.boundingRect());
    return {to_vector(box.topLeft()), to_vector(box.bottomRight())};
}

}  // namespace

bool is_pointer_over_ui_object(int num) {
    const auto touch = FirstTouch::Current();
    // With num 0 a single item is enough. The signed size keeps the comparison right for a
    // negative num, which makes any touch count.
    return touch && std::ssize(HitTest(touch->position)) > num;
}

glm::vec3 get_pointer_position() {
    const auto touch = FirstTouch::Current();
    // The zero returned without a finger looks the same as a touch in the top left corner.
    return {to_vector(touch ? touch->position : QPointF()), 0};
}

bool is_pointer_down() {
    const auto touch = FirstTouch::Current();
    return touch && touch->began;
}

bool is_pointer_up() {
    const auto touch = FirstTouch::Current();
    return touch && touch->ended;
}

QQuickItem& world_space() {
    QQuickItem* canvas = Stage::Current().Canvas();
    QQuickItem* camera = Find<Camera>(canvas);
    return camera ? *camera : *canvas;
}

glm::vec2 screen_to_world_2d(glm::vec2 position) {
    return to_vector(world_space().mapFromScene({position.x, position.y}));
}

glm::vec2 screen_to_viewport_2d(glm::vec2 position) {
    // In a window 1080 wide, x = 540 becomes 0.5. Points outside the window fall below 0 or above
    // 1.
    return position / screen_size();
}

glm::vec2 screen_world_bound_min() {
    // The window's y runs downwards, and so does the world's, so the top left corner holds the
    // smaller value on both axes.
    return screen_to_world_2d({0, 0});
}

glm::vec2 screen_world_bound_max() {
    return screen_to_world_2d(screen_size());
}

math::bbox2d screen_world_bounds() {
    return {screen_world_bound_min(), screen_world_bound_max()};
}

math::bbox2d rect_transform_screen_bound(const QQuickItem& rectangle) {
    return bound_in(nullptr, rectangle);
}

math::bbox2d get_rect_transform_world_bound(const QQuickItem& rectangle) {
    return rect_transform_screen_bound(rectangle);
}

math::bbox2d rect_transform_world_bound(const QQuickItem& rectangle, bool /*far*/) {
    return bound_in(&world_space(), rectangle);
}

math::bbox2d rect_transform_viewport_bound(const QQuickItem& rectangle) {
    const math::bbox2d box = rect_transform_screen_bound(rectangle);
    return {screen_to_viewport_2d(box.min), screen_to_viewport_2d(box.max)};
}

}  // namespace tarvelon::helpers
