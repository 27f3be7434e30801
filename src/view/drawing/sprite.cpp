/*
 * Makes the image of a drawing at the item's size in pixels, either fitted whole or cut into nine
 * parts when there is a border. Rasterise chooses between the two and then cuts a radial fill into
 * the image itself. Straight fills leave the image whole and are cropped by ShownPart, so
 * animating them needs no new image. RenderedPixels settles the size for both ways, and for
 * drawing ahead.
 */
#include "view/drawing/sprite.h"

#include <QPainter>

#include "view/drawing/art_library.h"

namespace tarvelon {
namespace {

// The edges of three bands: a length of 100 with borders 20 and 30 gives 0, 20, 70, 100. The
// middle band may be empty but never negative.
std::array<int, 4> Cuts(int length, int first, int last) {
    return {0, first, std::max(first, length - last), length};
}

QImage NineSlice(const QImage& source, QSize size, const QMargins& border) {
    const auto fromX = Cuts(source.width(), border.left(), border.right());
    const auto fromY = Cuts(source.height(), border.top(), border.bottom());
    const auto toX = Cuts(size.width(), border.left(), border.right());
    const auto toY = Cuts(size.height(), border.top(), border.bottom());
    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        // At least one pixel, so that a source whose borders meet still has something to stretch
        // over the middle.
        return QRect(xs[column], ys[row], std::max(1, xs[column + 1] - xs[column]), std::max(1, ys[row + 1] - ys[row]));
    };
    QImage image = BlankImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (toX[column] < toX[column + 1] && toY[row] < toY[row + 1]) {
                painter.drawImage(cell(toX, toY, column, row), source, cell(fromX, fromY, column, row));
            }
        }
    }
    return image;
}

/// The sector of `source` that starts at the top and spans `turns` clockwise.
QImage Sector(const QImage& source, qreal turns) {
    constexpr int FullTurn = 360 * 16;
    const int reach = source.width() + source.height();
    QImage image = BlankImage(source.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(source);
    // Qt counts sixteenths of a degree anticlockwise from three o'clock, so a quarter turn is the
    // top and clockwise is negative: `turns` of 0.25 spans -1440. The ellipse is far larger than
    // the image, so its curve never clips a corner.
    painter.drawPie(QRectF(source.rect()).adjusted(-reach, -reach, reach, reach), FullTurn / 4,
                    qRound(-turns * FullTurn));
    return image;
}

}  // namespace

Picture::Raster Sprite::Rasterise(qreal pixelsPerUnit) {
    if (ViewBox().isEmpty() || size().isEmpty()) {
        return {};
    }
    const QSize box = ToPixels(size(), pixelsPerUnit);
    QImage image = Borders().isNull() ? RenderFitted(box, pixelsPerUnit) : RenderSliced(box, pixelsPerUnit);
    if (_fillMode == Radial && Filled() < 1) {
        image = Sector(image, _fillReversed ? -Filled() : Filled());
    }
    // Measured from the image, not the item: a square drawing contained in 100 by 50 covers 50 by
    // 50, centred.
    QRectF area({}, QSizeF(image.size()) / pixelsPerUnit);
    area.moveCenter(boundingRect().center());
    return {image, area};
}

QRectF Sprite::ShownPart() const {
    const qreal filled = Filled();
    switch (_fillMode) {
        case Horizontal:
            return {_fillReversed ? 1 - filled : 0, 0, filled, 1};
        case Vertical:
            // y grows downwards, so a fill of 0.25 from the bottom starts at 0.75.
            return {0, _fillReversed ? 0 : 1 - filled, 1, filled};
        default:
            return {0, 0, 1, 1};
    }
}

void Sprite::OnSourceChanged() {
    const QRectF box = ViewBox();
    setImplicitSize(box.width(), box.height());
}

void Sprite::geometryChange(const QRectF& now, const QRectF& before) {
    SvgPicture::geometryChange(now, before);
    // A mere move keeps the image.
    if (now.size() != before.size()) {
        Redraw();
    }
}

void Sprite::OnFillChanged() {
    if (_fillMode == Radial) {
        Redraw();
    } else {
        update();
    }
}

qreal Sprite::Filled() const {
    // NaN fails the comparison and so counts as empty.
    return _fillAmount > 0 ? std::min(_fillAmount, 1.0) : 0;
}

QMarginsF Sprite::Borders() const {
    const auto side = [this](qreal own) { return own < 0 ? _border : own; };
    return {side(_borderLeft), side(_borderTop), side(_borderRight), side(_borderBottom)};
}

QSize Sprite::RenderedPixels(qreal pixelsPerUnit) const {
    if (ViewBox().isEmpty() || size().isEmpty()) {
        return {};
    }
    if (!Borders().isNull()) {
        // The whole drawing at its corners' scale; NineSlice does the stretching to the item's
        // size.
        return ToPixels(ViewBox().size(), pixelsPerUnit * CornerScale());
    }
    const QSize box = ToPixels(size(), pixelsPerUnit);
    if (_fit == Stretch) {
        return box;
    }
    // A drawing of 200 by 100 in a box of 100 by 100 becomes 100 by 50 contained, or 200 by 100
    // covering. The size is in pixels already, hence the scale of 1.
    return ToPixels(ViewBox().size().scaled(box, _fit == Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio),
                    1);
}

QImage Sprite::RenderFitted(QSize box, qreal pixelsPerUnit) const {
    QImage whole = Render(RenderedPixels(pixelsPerUnit));
    if (_fit != Cover) {
        return whole;
    }
    // Keeps the middle: 200 by 100 cut to 100 by 100 loses 50 pixels on each side.
    return whole.copy({QPoint(whole.width() - box.width(), whole.height() - box.height()) / 2, box});
}

QImage Sprite::RenderSliced(QSize box, qreal pixelsPerUnit) const {
    const qreal scale = pixelsPerUnit * CornerScale();
    // The borders take the same scale as the drawing, so the cuts fall where they do in its own
    // units.
    return NineSlice(Render(RenderedPixels(pixelsPerUnit)), box, (Borders() * scale).toMargins());
}

// In a rectangle too small for its corners, they all shrink alike and stay round.
qreal Sprite::CornerScale() const {
    const QMarginsF border = Borders();
    // With borders of 20 and 20 in a width of 30, the scale is 0.75 and each corner takes 15. The
    // inner maximum avoids dividing by zero when there is no border.
    return std::min({1.0, width() / std::max(1.0, border.left() + border.right()),
                     height() / std::max(1.0, border.top() + border.bottom())});
}

}  // namespace tarvelon

#include "moc_sprite.cpp"
