#pragma once

#include <QColor>

#include "view/drawing/picture.h"

class QPainter;

namespace tarvelon {

/// The rounded shape that buttons, bars, rows and panels are made of, painted as one image so that it has no seams
/// at any scale. The outline is centred on the item's edge, and the shadow hangs below it.
class Plate : public Picture {
    Q_OBJECT
    QML_ELEMENT
    /// Never more than makes a pill, which is the default.
    TARVELON_PROPERTY(qreal, radius, Radius, 1000, Redraw())
    TARVELON_PROPERTY(QColor, color, Color, Qt::white, Redraw())
    /// When given, the face runs from this colour at the top, or with `radial` in the middle, to `color`.
    TARVELON_PROPERTY(QColor, topColor, TopColor, QColor(), Redraw())
    TARVELON_PROPERTY(bool, radial, Radial, false, Redraw())
    TARVELON_PROPERTY(bool, gloss, Gloss, false, Redraw())
    /// The height of the darker band along the bottom that makes a button look raised.
    TARVELON_PROPERTY(qreal, lip, Lip, 0, Redraw())
    TARVELON_PROPERTY(QColor, lipColor, LipColor, QColor(), Redraw())
    TARVELON_PROPERTY(qreal, outline, Outline, 0, Redraw())
    TARVELON_PROPERTY(QColor, outlineColor, OutlineColor, QColor(0x4A2C40), Redraw())
    TARVELON_PROPERTY(qreal, shadow, Shadow, 0, Redraw())
    TARVELON_PROPERTY(QColor, shadowColor, ShadowColor, QColor::fromRgba(0x384A2C40), Redraw())

public:
    using Picture::Picture;

protected:
    Raster Rasterise(qreal pixelsPerUnit) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QImage Image(const QRectF& area, QSize pixels) const;
    void Paint(QPainter& painter) const;
    void PaintGloss(QPainter& painter, const QRectF& face) const;
    QBrush FaceBrush() const;
};

}  // namespace tarvelon
