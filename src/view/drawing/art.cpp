/*
 * Takes a drawing's bounds and raster position from its view box.
 */
#include "view/drawing/art.h"

namespace tarvelon {

QRectF Art::boundingRect() const {
    QRectF box = ViewBox();
    if (Mirrored()) {
        // Mirrored about x = 0, an extent from -10 to 30 runs from -30 to 10.
        box.moveLeft(-box.right());
    }
    return box;
}

Picture::Raster Art::Rasterise(qreal pixelsPerUnit) {
    const QSize pixels = RenderedPixels(pixelsPerUnit);
    return {Render(pixels), {boundingRect().topLeft(), QSizeF(pixels) / pixelsPerUnit}};
}

QSize Art::RenderedPixels(qreal pixelsPerUnit) const {
    return ToPixels(boundingRect().size(), pixelsPerUnit);
}

}  // namespace tarvelon

#include "moc_art.cpp"
