#pragma once

#include "view/dormant/triangle_mesh.h"

namespace tarvelon {

/// A part of a texture, in pixels. `textureRect` is `rect` without its empty margins.
struct texture_sprite {
    QImage texture;
    math::rect rect;
    math::rect textureRect;
};

/// A unit quad whose corners are red, green, blue and yellow.
class screen_quad {
public:
    screen_quad();

    /// Draws at once, with the material that was last used.
    void render(glm::vec2 position, glm::vec2 size, float z) const;

private:
    triangle_mesh m_mesh;
};

/// Collects quads of one texture, and draws them together on the `immediate_layer` that is rendering when the texture
/// changes or at `flush`. `uv` is the part of the texture that a quad shows, from 0 to 1.
class canvas {
public:
    static constexpr math::rect WholeTexture{0, 0, 1, 1};

    canvas();

    void render_quad(glm::vec2 position, glm::vec2 size, const QImage& texture, glm::vec4 color, float z,
                     math::rect uv = WholeTexture);
    /// Shows the sprite's `textureRect`; every other sprite form shows its `rect`.
    void render_quad(glm::vec2 position, glm::vec2 size, const texture_sprite& sprite, glm::vec4 color, float z);
    void render_quad_2(glm::vec2 position, glm::vec2 size, const texture_sprite& sprite, glm::vec4 color, float z);
    /// Draws a `screen_quad` at once, past the batch.
    void render_quad(glm::vec2 position, glm::vec2 size, float z) const { m_quad_geometry.render(position, size, z); }

    /// Centred on `position`, with its height along `direction`.
    void render_quad_oriented(glm::vec2 position, glm::vec2 direction, glm::vec2 size, const QImage& texture,
                              glm::vec4 color, float z, math::rect uv = WholeTexture);
    void render_quad_oriented(glm::vec2 position, glm::vec2 direction, glm::vec2 size, const texture_sprite& sprite,
                              glm::vec4 color, float z);
    /// Takes the rest of the arguments of either `render_quad_oriented`.
    void render_quad_rotated(glm::vec2 position, glm::vec2 size, float radian, const auto&... look) {
        render_quad_oriented(position, {math::cos(radian), math::sin(radian)}, size, look...);
    }

    void flush(bool identity_view_projection, bool use_circle_clip);
    void clear();

    const triangle_mesh& batch() const { return mesh; }

private:
    void add_quad(glm::vec3 origin, glm::vec2 across, glm::vec2 along, const QImage& texture, glm::vec4 color,
                  math::rect uv);

    screen_quad m_quad_geometry;
    triangle_mesh mesh;
    QImage m_current_texture;
};

}  // namespace tarvelon
