#include "toolkit/math.h"

namespace tarvelon::math {
namespace {

constexpr float ShortestTangent = 1e-5f;

spline_point PointAt(const std::vector<glm::vec3>& path, std::size_t index) {
    const glm::vec3 chord = path[std::min(index + 1, path.size() - 1)] - path[index == 0 ? 0 : index - 1];
    return {path[index], glm::length(chord) > ShortestTangent ? glm::normalize(chord) : glm::vec3(0)};
}

}  // namespace

void bbox2d::extend(glm::vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

std::vector<glm::vec3> path_to_spline(const std::vector<glm::vec3>& path, float tangent_multiplier, int num_steps) {
    if (path.size() < 2) {
        return path;
    }
    std::vector<glm::vec3> points;
    for (std::size_t segment = 0; segment + 1 < path.size(); ++segment) {
        const spline_point from = PointAt(path, segment);
        const spline_point to = PointAt(path, segment + 1);
        for (int step = 1; step <= num_steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(num_steps);
            const glm::vec3 point = helpers::cubic_interpolation(from.position, from.tangent * tangent_multiplier,
                                                                 to.position, to.tangent * tangent_multiplier, t);
            points.emplace_back(point.x, point.y, 0);
        }
    }
    return points;
}

}  // namespace tarvelon::math
