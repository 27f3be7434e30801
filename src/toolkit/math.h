#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <type_traits>
#include <vector>

/// Scalar and vector arithmetic of the older layer. A colour is a `glm::vec4`.
namespace tarvelon::math {

// These short decimals, not the true multiples of pi, are what the older layer's curves were tuned with.
inline constexpr float pi = 3.14159f;
inline constexpr float pi_x2 = 6.28318f;
inline constexpr float half_pi = 1.570795f;

using glm::cross;
using glm::distance;
using glm::dot;
using std::abs;
using std::cos;
using std::pow;
using std::sin;

/// Between doubles, a not-a-number wins.
template <class T>
T max(T a, T b) {
    return a > b || (std::is_same_v<T, double> && std::isnan(a)) ? a : b;
}

template <class T>
T min(T a, T b) {
    return a < b || (std::is_same_v<T, double> && std::isnan(a)) ? a : b;
}

/// `min_value` wins when the bounds cross.
template <class T>
T clamp(T value, T min_value, T max_value) {
    return max(min_value, min(max_value, value));
}

inline bool is_zero(float value, float epsilon) {
    return abs(value) < epsilon;
}
inline bool similar(float a, float b, float epsilon) {
    return is_zero(b - a, epsilon);
}
inline bool similar(glm::vec2 a, glm::vec2 b, float epsilon) {
    return similar(a.x, b.x, epsilon) && similar(a.y, b.y, epsilon);
}
inline float saturate(float value) {
    return clamp(value, 0.0f, 1.0f);
}
inline float linstep(float edge0, float edge1, float x) {
    return saturate((x - edge0) / (edge1 - edge0));
}
inline float frac(float value) {
    return value - std::floor(value);
}
inline float squared_distance(glm::vec2 a, glm::vec2 b) {
    return dot(b - a, b - a);
}
inline glm::vec2 vector2_xy(glm::vec3 value) {
    return value;
}
inline float lerp_not_clamped(float a0, float b0, float f) {
    return b0 * f + (1 - f) * a0;
}

template <class T>
T lerp(T a0, T b0, float f) {
    return a0 + (b0 - a0) * saturate(f);
}

inline glm::vec4 lerp(glm::vec4 a0, glm::vec4 b0, glm::vec4 f) {
    return a0 + (b0 - a0) * glm::clamp(f, 0.0f, 1.0f);
}

/// From `a` through `b` (at one half) to `c`.
template <class T>
T lerp3(T a, T b, T c, float f) {
    return f < 0.5f ? lerp(a, b, 2 * f) : lerp(b, c, 2 * (f - 0.5f));
}

struct rect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct bbox2d {
    bbox2d(glm::vec2 in_min, glm::vec2 in_max) : min(in_min), max(in_max) {}
    bbox2d(float min_x, float min_y, float max_x, float max_y) : min(min_x, min_y), max(max_x, max_y) {}

    glm::vec2 center() const { return (min + max) * 0.5f; }
    float size_x() const { return max.x - min.x; }
    float size_y() const { return max.y - min.y; }
    rect get_rect() const { return {min.x, min.y, size_x(), size_y()}; }
    void extend(glm::vec2 point);

    glm::vec2 min, max;
};

using int2 = glm::ivec2;

struct rect2d {
    int width() const { return max_x - min_x; }
    int height() const { return max_y - min_y; }
    int2 size() const { return {width(), height()}; }

    int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};

struct spline_point {
    glm::vec3 position, tangent;
};

/// A smooth flat curve through `path`: `num_steps` points a segment, the path's first point left out.
std::vector<glm::vec3> path_to_spline(const std::vector<glm::vec3>& path, float tangent_multiplier, int num_steps);

}  // namespace tarvelon::math

namespace tarvelon::helpers {

/// The cubic Hermite point between `p0` and `p1`, whose tangents are `m0` and `m1`.
template <class Vector>
Vector cubic_interpolation(Vector p0, Vector m0, Vector p1, Vector m1, float t) {
    const float t2 = math::pow(t, 2.0f);
    const float t3 = math::pow(t, 3.0f);
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * m1;
}

}  // namespace tarvelon::helpers
