/*
 * Paints a triangle mesh into an image on the processor. Corners are mapped to pixel space, then
 * the pixels in a triangle's bounding box are tested one by one. The weights found for a pixel mix
 * the corners' texture coordinates and colours, which are shaded and blended over the target at
 * once, so a later triangle lies on an earlier one.
 */
#include "view/dormant/triangle_mesh.h"

#include <QPolygonF>
#include <array>
#include <optional>

#include "engine/numbers.h"

namespace tarvelon {
namespace {

using triangle = std::array<QPointF, 3>;

/// Twice the signed area of `a`, `b` and `point`.
double side(QPointF a, QPointF b, QPointF point) {
    return (a.x() - point.x()) * (b.y() - point.y()) - (a.y() - point.y()) * (b.x() - point.x());
}

/// How much of each corner there is in `point`, if it is inside. Of its edges a triangle owns the top and the left.
std::optional<glm::vec3> weights_at(const triangle& corners, double area, QPointF point) {
    glm::vec3 weights;
    for (int i = 0; i < 3; ++i) {
        const QPointF from = corners[(i + 1) % 3];
        const QPointF to = corners[(i + 2) % 3];
        // Multiplying by the signed area turns the edge round when the corners run the other way,
        // so both windings agree on which edges are top and left.
        const QPointF edge = (to - from) * area;
        // This is 1 at corner `i`, 0 on the edge facing it and negative beyond that edge, for
        // either winding.
        const double weight = side(from, to, point) / area;
        const bool owns_edge = edge.y() < 0 || (edge.y() == 0 && edge.x() > 0);
        if (weight < 0 || (weight == 0 && !owns_edge)) {
            return std::nullopt;
        }
        weights[i] = static_cast<float>(weight);
    }
    return weights;
}

glm::vec4 sample(const QImage& texture, glm::vec2 uv) {
    if (texture.isNull()) {
        return glm::vec4(1);
    }
    const auto texel = [](float share, int count) {
        // A share of 1 would land one past the end: of 4 texels it gives 4, which is clamped to 3.
        return std::clamp(FloorToInt(share * static_cast<float>(count)), 0, count - 1);
    };
    const QColor color = texture.pixelColor(texel(uv.x, texture.width()), texel(uv.y, texture.height()));
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

glm::vec4 shade(const quad_material& material, glm::vec2 uv, glm::vec4 color) {
    if (material.use_circle_clip && math::distance(uv, glm::vec2(0.5f)) > 0.5f) {
        // With no alpha, `blend` leaves the pixel as it was.
        return glm::vec4(0);
    }
    return glm::clamp(sample(material._base_texture, uv) * material._color * color, 0.0f, 1.0f);
}

void blend(glm::vec4 color, QRgb& pixel) {
    const glm::vec4 under(qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel));
    // Moving all four channels towards the opaque colour gives a premultiplied result: red at
    // alpha 0.2 over nothing becomes (51, 0, 0, 51).
    const glm::ivec4 mixed(glm::round(math::lerp(under, glm::vec4(glm::vec3(color), 1) * 255.0f, color.a)));
    pixel = qRgba(mixed.r, mixed.g, mixed.b, mixed.a);
}

void fill(const triangle_mesh& mesh, const int* index, const triangle& corners, const quad_material& material,
          QImage& target) {
    const double area = side(corners[0], corners[1], corners[2]);
    // The area is a divisor later, so flat triangles and corners that are not finite end here.
    if (!std::isnormal(area)) {
        return;
    }
    const QRect box = (QPolygonF({corners[0], corners[1], corners[2]}).boundingRect() & target.rect()).toAlignedRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));  // NOLINT(*-reinterpret-cast): a row of pixels
        for (int x = box.left(); x <= box.right(); ++x) {
            if (const auto weights = weights_at(corners, area, {x + 0.5, y + 0.5})) {
                const auto mix = [&](const auto& values) {
                    return values[index[0]] * weights->x + values[index[1]] * weights->y +
                           values[index[2]] * weights->z;
                };
                blend(shade(material, mix(mesh.uvs), mix(mesh.colors)), row[x]);
            }
        }
    }
}

}  // namespace

void rasterise(const triangle_mesh& mesh, const quad_material& material, const QTransform& to_pixels, QImage& target) {
    const auto corner = [&](int i) { return to_pixels.map(QPointF(mesh.positions[i].x, mesh.positions[i].y)); };
    // Adding 2 on the left keeps an empty list from wrapping round, and skips one or two indices
    // left over.
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const int* index = &mesh.indices[first];
        fill(mesh, index, {corner(index[0]), corner(index[1]), corner(index[2])}, material, target);
    }
}

}  // namespace tarvelon
