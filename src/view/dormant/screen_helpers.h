#pragma once

#include "toolkit/math.h"

class QQuickItem;

/// Screen points are the window's, from its top left corner, and the viewport runs from 0 to 1 across the window.
/// The world is that of the first camera on the stage; without one it is the canvas.
namespace tarvelon::helpers {

/// Whether more than `num` items that take presses lie under the first finger.
bool is_pointer_over_ui_object(int num);
/// Zero when no finger touches.
glm::vec3 get_pointer_position();
bool is_pointer_down();
bool is_pointer_up();

/// The item whose coordinates are the world's.
QQuickItem& world_space();

glm::vec2 screen_to_world_2d(glm::vec2 position);
glm::vec2 screen_to_viewport_2d(glm::vec2 position);
glm::vec2 screen_world_bound_min();
glm::vec2 screen_world_bound_max();
math::bbox2d screen_world_bounds();

math::bbox2d rect_transform_screen_bound(const QQuickItem& rectangle);
/// In screen points too: that is where the interface's own world lies.
math::bbox2d get_rect_transform_world_bound(const QQuickItem& rectangle);
/// The camera is orthographic, so the box is the same at its `far` plane.
math::bbox2d rect_transform_world_bound(const QQuickItem& rectangle, bool far);
math::bbox2d rect_transform_viewport_bound(const QQuickItem& rectangle);

}  // namespace tarvelon::helpers
