#pragma once

#include "view/drawing/svg_picture.h"

namespace tarvelon {

/// A drawing fitted into the item's rectangle. With a border it is a nine-slice: the corners keep their size and
/// the rest stretches. With a `fillAmount` below 1 only that share of it is shown.
class Sprite : public SvgPicture {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Fitting { Contain, Stretch, Cover };
    Q_ENUM(Fitting)
    /// Left to right, bottom to top, or clockwise from the top; `fillReversed` turns each round.
    enum Filling { Horizontal, Vertical, Radial };
    Q_ENUM(Filling)

    TARVELON_PROPERTY(Fitting, fit, Fit, Contain, Redraw())
    /// In the drawing's units. A side that is not given takes `border`.
    TARVELON_PROPERTY(qreal, border, Border, 0, Redraw())
    TARVELON_PROPERTY(qreal, borderLeft, BorderLeft, -1, Redraw())
    TARVELON_PROPERTY(qreal, borderTop, BorderTop, -1, Redraw())
    TARVELON_PROPERTY(qreal, borderRight, BorderRight, -1, Redraw())
    TARVELON_PROPERTY(qreal, borderBottom, BorderBottom, -1, Redraw())
    TARVELON_PROPERTY(qreal, fillAmount, FillAmount, 1, OnFillChanged())
    TARVELON_PROPERTY(Filling, fillMode, FillMode, Horizontal, Redraw())
    TARVELON_PROPERTY(bool, fillReversed, FillReversed, false, Redraw())

public:
    using SvgPicture::SvgPicture;

protected:
    Raster Rasterise(qreal pixelsPerUnit) override;
    QSize RenderedPixels(qreal pixelsPerUnit) const override;
    QRectF ShownPart() const override;
    void OnSourceChanged() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void OnFillChanged();
    qreal Filled() const;
    QMarginsF Borders() const;
    /// How much the corners of a nine-slice are scaled down to fit.
    qreal CornerScale() const;
    QImage RenderFitted(QSize box, qreal pixelsPerUnit) const;
    QImage RenderSliced(QSize box, qreal pixelsPerUnit) const;
};

}  // namespace tarvelon
