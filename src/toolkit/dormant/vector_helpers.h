#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/numbers.h"

namespace tarvelon::helpers {

inline glm::vec3 to_world_position(glm::ivec2 cell, float z) {
    return {cell, z};
}

/// Takes a position of two or three components.
template <class Vector>
glm::ivec2 to_grid_position(Vector position) {
    return {RoundToInt(position.x), RoundToInt(position.y)};
}

inline glm::vec3 to_vector3(glm::vec2 value, float z) {
    return {value, z};
}

inline glm::vec2 to_vector2(glm::vec3 value) {
    return value;
}

/// The share of `rotation` that twists about one axis.
inline glm::quat get_x_axis_rotation(glm::quat rotation) {
    return glm::normalize(glm::quat(rotation.w, rotation.x, 0, 0));
}

inline glm::quat get_y_axis_rotation(glm::quat rotation) {
    return glm::normalize(glm::quat(rotation.w, 0, rotation.y, 0));
}

inline glm::quat get_z_axis_rotation(glm::quat rotation) {
    return glm::normalize(glm::quat(rotation.w, 0, 0, rotation.z));
}

}  // namespace tarvelon::helpers
