#pragma once

#include <QImage>
#include <QQuickItem>

#include "view/fields.h"

class QSGImageNode;

namespace tarvelon {

/// An item that shows one image, made for the pixels it covers. The image is made only when a frame is rendered
/// while the item is visible, and again when it has come to rest at another scale.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// How far the picture is washed with warm light, 0 to 1. Cheap to animate.
    TARVELON_PROPERTY(qreal, glow, Glow, 0, update())

public:
    explicit Picture(QQuickItem* parent = nullptr);

    /// Called now and then by the stage: draws again if the scale has changed and then held still.
    void KeepSharp();

protected:
    struct Raster {
        QImage image;
        QRectF area;  ///< Where the image goes, in the item's coordinates.
    };

    virtual Raster Rasterise(qreal pixelsPerUnit) = 0;
    /// The part of the image that is shown, in fractions of its size.
    virtual QRectF ShownPart() const { return {0, 0, 1, 1}; }
    void Redraw();

    /// The whole number of pixels that `size` covers, at least one each way.
    static QSize ToPixels(QSizeF size, qreal pixelsPerUnit);

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    qreal Magnification() const;

    bool _stale = true;
    qreal _pixelsPerUnit = 0;
    qreal _lastWanted = 0;
};

/// A node that shows `image`, smoothly scaled.
QSGImageNode* CreateImageNode(QQuickWindow& window, const QImage& image);

}  // namespace tarvelon
