#pragma once

#include "view/drawing/svg_picture.h"

namespace tarvelon {

/// A drawing placed by its own origin: the item has no size, and the SVG's (0, 0) lies on it. Parts drawn around one
/// origin therefore fit together, and turn and grow about it.
class Art : public SvgPicture {
    Q_OBJECT
    QML_ELEMENT

public:
    using SvgPicture::SvgPicture;

    QRectF boundingRect() const override;

protected:
    Raster Rasterise(qreal pixelsPerUnit) override;
    QSize RenderedPixels(qreal pixelsPerUnit) const override;
};

}  // namespace tarvelon
