#pragma once

#include <QImage>
#include <QQuickItem>
#include <optional>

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
    ~Picture() override;

    /// `item` as a picture, or nothing. Walks of the whole scene ask this of every item, and the flag spares most of
    /// them the cast.
    static Picture* Of(QQuickItem& item) {
        return item.flags().testFlag(ItemHasContents) ? qobject_cast<Picture*>(&item) : nullptr;
    }

    /// Called now and then by the stage: draws again if the scale has changed and then held still.
    void KeepSharp();

    /// For the easel, which makes the image in two steps: the first on the main thread, the second on any.
    bool IsStale() const { return _stale; }
    /// Whether a picture on the window waits to be made. While none does, the easel need not look for one.
    static bool AreAnyShownStale() { return shownStale > 0; }
    void BeginRaster();
    void FinishRaster();

protected:
    struct Raster {
        QImage image;
        QRectF area;  ///< Where the image goes, in the item's coordinates.
    };

    /// The place for what only the main thread may do, such as asking a font for its shapes.
    virtual void PrepareToRasterise() {}
    /// Runs on another thread, beside other pictures, while the main thread waits.
    virtual Raster Rasterise(qreal pixelsPerUnit) = 0;
    /// The part of the image that is shown, in fractions of its size.
    virtual QRectF ShownPart() const { return {0, 0, 1, 1}; }
    void Redraw();

    /// The whole number of pixels that `size` covers, at least one each way.
    static QSize ToPixels(QSizeF size, qreal pixelsPerUnit);
    /// The scale at which the first image is made. Things often appear by growing, so a small scale says nothing
    /// of the one they will rest at.
    qreal FirstPixelsPerUnit() const;

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    qreal Magnification() const;
    void SetStale(bool isStale);
    void Recount();

    // NOLINTNEXTLINE(*-avoid-non-const-global-variables): pictures live on the main thread only
    static inline int shownStale = 0;
    bool _stale = true;
    bool _isCounted = false;
    std::optional<Raster> _fresh;
    qreal _pixelsPerUnit = 0;
    qreal _lastWanted = 0;
};

/// A node that shows `image`, smoothly scaled.
QSGImageNode* CreateImageNode(QQuickWindow& window, const QImage& image);

}  // namespace tarvelon
