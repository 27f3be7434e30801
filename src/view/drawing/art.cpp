#include "view/drawing/art.h"

namespace tarvelon {

QRectF Art::boundingRect() const {
    QRectF box = ViewBox();
    if (Mirrored()) {
        box.moveLeft(-box.right());
    }
    return box;
}

Picture::Raster Art::Rasterise(qreal pixelsPerUnit) {
    const QRectF box = boundingRect();
    const QSize pixels = ToPixels(box.size(), pixelsPerUnit);
    return {Render(pixels), {box.topLeft(), QSizeF(pixels) / pixelsPerUnit}};
}

}  // namespace tarvelon

#include "moc_art.cpp"
