#pragma once

#include <QImage>
#include <QTransform>

#include "toolkit/math.h"

namespace tarvelon {

/// Three indices make a triangle. Texture coordinates start at the top left, as everything on the stage does.
struct triangle_mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<int> indices;
};

/// How a mesh is coloured: the texture, the tint and the vertex colours multiply.
struct quad_material {
    /// Null is white.
    QImage _base_texture;
    glm::vec4 _color{1};
    /// Without it, positions run from -1 to 1 across the target.
    bool use_camera_transform = true;
    /// Keeps only the circle that fits in the texture.
    bool use_circle_clip = false;
};

/// Blends the triangles over `target`, which must be premultiplied, in their order and whatever their depth. Two that
/// share an edge never both cover a pixel. It needs no GPU, so every renderer shows the same picture.
void rasterise(const triangle_mesh& mesh, const quad_material& material, const QTransform& to_pixels, QImage& target);

}  // namespace tarvelon
