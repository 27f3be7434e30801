/*
 * Draws a rounded plate into an image and shares that image between plates that look alike.
 * `Rasterise` works out the area and a key from the look; only when the library has no image for
 * the key do `Image` and `Paint` run. `Paint` lays shadow, lip, face, gloss and outline over each
 * other in that order. A change of size asks for a new drawing.
 */
#include "ui/kit/plate.h"

#include <fmt/ranges.h>

#include <QPainter>
#include <QPainterPath>

#include "view/drawing/art_library.h"
#include "view/stage.h"

namespace tarvelon {
namespace {

constexpr qreal GlossShare = 0.4;
constexpr qreal GlintFromHeight = 80;

QPainterPath Rounded(const QRectF& box, qreal radius) {
    // The radius is held to half the shorter side, so a box of 100 by 40 with radius 50 gets 20
    // and becomes a pill.
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

QColor White(float opacity) {
    return QColor::fromRgbF(1, 1, 1, opacity);
}

}  // namespace

Picture::Raster Plate::Rasterise(qreal pixelsPerUnit) {
    if (size().isEmpty()) {
        return {};
    }
    // Half of the outline's width lies outside the shape, and one more unit leaves room for
    // smoothed edges. The shadow falls straight down, so only the bottom grows by it: outline 4
    // and shadow 6 add 3 on three sides and 9 below.
    const qreal margin = _outline / 2 + 1;
    const QRectF area = boundingRect().adjusted(-margin, -margin, margin, margin + _shadow);
    const QSize pixels = ToPixels(area.size(), pixelsPerUnit);
    // The rows of a list are made of the same few plates.
    const auto look = std::tuple(pixels.width(), pixels.height(), width(), height(), _radius, _radial, _gloss, _lip,
                                 _outline, _shadow, _color.rgba(), _topColor.isValid(), _topColor.rgba(),
                                 _lipColor.rgba(), _outlineColor.rgba(), _shadowColor.rgba());
    const QString key = ToQString(fmt::format("plate {}", look));
    return {Stage::Current().Drawings().Images().Get(key, [&] { return Image(area, pixels); }), area};
}

QImage Plate::Image(const QRectF& area, QSize pixels) const {
    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale comes from the image's whole pixels, so the area fills it exactly even after
    // rounding. The shift that follows is then in the plate's own units.
    painter.scale(image.width() / area.width(), image.height() / area.height());
    painter.translate(-area.topLeft());
    Paint(painter);
    return image;
}

void Plate::geometryChange(const QRectF& now, const QRectF& before) {
    Picture::geometryChange(now, before);
    // A mere move keeps the image, since the position is no part of the look.
    if (now.size() != before.size()) {
        Redraw();
    }
}

void Plate::Paint(QPainter& painter) const {
    const QPainterPath shape = Rounded(boundingRect(), _radius);
    // The face ends above the bottom by the height of the lip. The lip is painted as the full
    // shape, and only the strip below the face stays visible.
    const QRectF face = boundingRect().adjusted(0, 0, 0, -_lip);
    if (_shadow > 0) {
        painter.fillPath(shape.translated(0, _shadow), _shadowColor);
    }
    if (_lip > 0) {
        painter.fillPath(shape, _lipColor);
    }
    painter.fillPath(Rounded(face, _radius), FaceBrush());
    if (_gloss) {
        PaintGloss(painter, face);
    }
    if (_outline > 0) {
        painter.strokePath(shape, QPen(_outlineColor, _outline));
    }
}

void Plate::PaintGloss(QPainter& painter, const QRectF& face) const {
    // The inset is a tenth of the height up to 8: a face of 60 gets 6, one of 200 gets 8.
    const qreal inset = std::min(8.0, face.height() / 10);
    const QRectF band(10, inset, face.width() - 20, face.height() * GlossShare);
    painter.fillPath(Rounded(band, _radius * 0.66), White(0.26f));
    // The glint has fixed coordinates near the top left corner, so it is left out on low faces and
    // on those whose ends are full half circles.
    if (face.height() >= GlintFromHeight && _radius < face.height() / 2) {
        QPainterPath glint({14, 27});
        glint.quadTo({15, 14}, {30, 13});
        painter.strokePath(glint, QPen(White(0.75f), 5, Qt::SolidLine, Qt::RoundCap));
    }
}

QBrush Plate::FaceBrush() const {
    if (!_topColor.isValid()) {
        return _color;
    }
    // In object mode, coordinates are shares of the filled shape's box. The linear blend therefore
    // ends at three quarters of the height, and the rest has the plain colour.
    QGradient gradient = QLinearGradient(0, 0, 0, 0.75);
    if (_radial) {
        gradient = QRadialGradient(0.5, 0.45, 0.75);
    }
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{_radial ? 0.3 : 0, _topColor}, {1, _color}});
    return gradient;
}

}  // namespace tarvelon

#include "moc_plate.cpp"
