/*
 * Gathers textured quads in one mesh and hands them to the rendering immediate_layer in as few
 * draws as the order of textures allows. The render_quad forms reduce their arguments to an origin
 * and two edge vectors, from which add_quad appends four vertices and six indices. A change of
 * texture flushes what has gathered, and the caller must flush the last batch itself while a layer
 * is rendering.
 */
#include "view/dormant/canvas.h"

#include <array>

#include "engine/log.h"
#include "view/dormant/immediate_layer.h"

namespace tarvelon {
namespace {

constexpr std::size_t ReservedQuads = 10'000;
constexpr float ShortestDirection = 1e-5f;
// The order goes round the quad, and QuadIndices splits it along the diagonal from corner 0 to
// corner 2. The colours in screen_quad follow the same order.
constexpr std::array<glm::vec2, 4> QuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};

// Pixels to fractions of the texture: x 64 and width 32 in a texture 128 wide become 0.5 and 0.25.
math::rect uv_of(math::rect pixels, const QImage& texture) {
    const glm::vec2 size(texture.width(), texture.height());
    return {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

std::string text_of(math::rect rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
}

void describe(const texture_sprite& sprite) {
    log::Info("width, height: {},{}", sprite.texture.width(), sprite.texture.height());
    log::Info("sprite.rect: {}", text_of(sprite.rect));
    log::Info("sprite.textureRect: {}", text_of(sprite.textureRect));
}

}  // namespace

screen_quad::screen_quad() {
    for (const glm::vec2 corner : QuadCorners) {
        m_mesh.positions.emplace_back(corner, 0);
        m_mesh.uvs.push_back(corner);
    }
    m_mesh.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    m_mesh.indices.assign(QuadIndices.begin(), QuadIndices.end());
}

void screen_quad::render(glm::vec2 position, glm::vec2 size, float /*z*/) const {
    // The scale applies to the unit quad first, then the shift, so position is where its corner
    // (0, 0) lands. The depth plays no part.
    const QTransform place = QTransform::fromTranslate(position.x, position.y).scale(size.x, size.y);
    immediate_layer::current().draw_mesh_now(m_mesh, place);
}

canvas::canvas() {
    mesh.positions.reserve(ReservedQuads * QuadCorners.size());
    mesh.uvs.reserve(ReservedQuads * QuadCorners.size());
    mesh.colors.reserve(ReservedQuads * QuadCorners.size());
    mesh.indices.reserve(ReservedQuads * QuadIndices.size());
}

void canvas::render_quad(glm::vec2 position, glm::vec2 size, const QImage& texture, glm::vec4 color, float z,
                         math::rect uv) {
    add_quad({position, z}, {size.x, 0}, {0, size.y}, texture, color, uv);
}

void canvas::render_quad(glm::vec2 position, glm::vec2 size, const texture_sprite& sprite, glm::vec4 color, float z) {
    describe(sprite);
    render_quad(position, size, sprite.texture, color, z, uv_of(sprite.textureRect, sprite.texture));
}

void canvas::render_quad_2(glm::vec2 position, glm::vec2 size, const texture_sprite& sprite, glm::vec4 color, float z) {
    describe(sprite);
    render_quad(position, size, sprite.texture, color, z, uv_of(sprite.rect, sprite.texture));
}

// For direction (1, 0) and size (2, 4), across is (0, -2) and along is (4, 0). The origin is then
// position + (-2, 1) and the opposite corner position + (2, -1), which centres the quad. A
// direction too short to normalise gives two zero edges, so the quad shrinks to a point instead of
// holding NaN.
void canvas::render_quad_oriented(glm::vec2 position, glm::vec2 direction, glm::vec2 size, const QImage& texture,
                                  glm::vec4 color, float z, math::rect uv) {
    const glm::vec2 unit = glm::length(direction) > ShortestDirection ? glm::normalize(direction) : glm::vec2(0);
    const glm::vec2 across = glm::vec2(unit.y, -unit.x) * size.x;
    const glm::vec2 along = unit * size.y;
    add_quad({position - (across + along) / 2.0f, z}, across, along, texture, color, uv);
}

void canvas::render_quad_oriented(glm::vec2 position, glm::vec2 direction, glm::vec2 size, const texture_sprite& sprite,
                                  glm::vec4 color, float z) {
    render_quad_oriented(position, direction, size, sprite.texture, color, z, uv_of(sprite.rect, sprite.texture));
}

void canvas::flush(bool identity_view_projection, bool use_circle_clip) {
    if (mesh.positions.empty()) {
        return;
    }
    // Throws when no layer is rendering, and the batch is then kept, since clear is not reached.
    immediate_layer& layer = immediate_layer::current();
    layer.set_pass({._base_texture = m_current_texture,
                    .use_camera_transform = !identity_view_projection,
                    .use_circle_clip = use_circle_clip});
    layer.draw_mesh_now(mesh);
    clear();
}

void canvas::clear() {
    mesh.positions.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
}

void canvas::add_quad(glm::vec3 origin, glm::vec2 across, glm::vec2 along, const QImage& texture, glm::vec4 color,
                      math::rect uv) {
    // Copies of a QImage that share their data have the same key, so this detects a new texture
    // without comparing pixels. The flush must precede the assignment because it draws with
    // m_current_texture. It uses the camera transform and no circle clip, whatever a later
    // explicit flush asks for.
    if (texture.cacheKey() != m_current_texture.cacheKey()) {
        flush(false, false);
        m_current_texture = texture;
    }
    // Indices go first, while the vertex count is still that of the earlier quads: the second quad
    // gets 4, 5, 6, 4, 6, 7.
    for (const int index : QuadIndices) {
        mesh.indices.push_back(static_cast<int>(mesh.positions.size()) + index);
    }
    for (const glm::vec2 corner : QuadCorners) {
        mesh.positions.push_back(origin + glm::vec3(across * corner.x + along * corner.y, 0));
        mesh.uvs.emplace_back(uv.x + uv.width * corner.x, uv.y + uv.height * corner.y);
        mesh.colors.push_back(color);
    }
}

}  // namespace tarvelon
